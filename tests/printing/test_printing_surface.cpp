#include "support/RecordingSurface.h"

#include <QTest>

using printing::PrintOp;
using printing::RecordingSurface;

// The printer object's text semantics, on the recorder.
class TestPrintSurface : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printLines_data();
    void printLines();
    void endLineFalseStaysAfterText();
    void lineEndReturnsToScaleLeft();
    void newPageStartsAtTop();
    void fontAndColourAreRecorded();
};

void TestPrintSurface::printLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("endLine");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<int>("linesDown"); // line heights the position moved

    QTest::newRow("plain, ended") << "abc" << true << QStringList{"abc"} << 1;
    QTest::newRow("plain, kept") << "abc" << false << QStringList{"abc"} << 0;
    QTest::newRow("CR LF inside") << "ab\r\ncd" << true << QStringList{"ab", "cd"} << 2;
    QTest::newRow("CR LF inside, kept") << "ab\r\ncd" << false << QStringList{"ab", "cd"} << 1;
    QTest::newRow("CR LF alone") << "\r\n" << true << QStringList{} << 2;
    QTest::newRow("trailing CR LF") << "ab\r\n" << true << QStringList{"ab"} << 2;
    QTest::newRow("empty text") << "" << true << QStringList{} << 1;
    QTest::newRow("two CR LF") << "a\r\n\r\nb" << false << QStringList{"a", "b"} << 2;
}

void TestPrintSurface::printLines() {
    QFETCH(QString, text);
    QFETCH(bool, endLine);
    QFETCH(QStringList, drawn);
    QFETCH(int, linesDown);

    RecordingSurface printer;
    printer.setCurrentY(1000);
    const double h = printer.TextHeight();
    QVERIFY(h > 0);
    printer.Print(text, endLine);

    const auto texts = printer.texts();
    QStringList got;
    for (const PrintOp& op : texts)
        got << op.text;
    QCOMPARE(got, drawn);
    QCOMPARE(printer.CurrentY(), 1000 + linesDown * h);
    // Lines after a line end start at the left edge, one line height apart.
    for (size_t i = 1; i < texts.size(); ++i) {
        QCOMPARE(texts[i].x, 0.0);
        QVERIFY(texts[i].y > texts[i - 1].y);
    }
}

void TestPrintSurface::endLineFalseStaysAfterText() {
    RecordingSurface printer;
    printer.setCurrentX(500);
    printer.setCurrentY(700);
    printer.Print(QStringLiteral("Код: "), false);
    const double width = printer.TextWidth(QStringLiteral("Код: "));
    QVERIFY(width > 0);
    QCOMPARE(printer.CurrentX(), 500 + width);
    QCOMPARE(printer.CurrentY(), 700.0);

    printer.Print(QStringLiteral("E100"));
    const auto texts = printer.texts();
    QCOMPARE(texts.size(), size_t(2));
    QCOMPARE(texts[1].x, 500 + width);
    QCOMPARE(texts[1].y, 700.0);
    QCOMPARE(printer.CurrentX(), 0.0);
}

void TestPrintSurface::lineEndReturnsToScaleLeft() {
    RecordingSurface printer;
    printer.setCurrentX(300);
    printer.Print(QStringLiteral("first\r\nsecond"));
    const auto texts = printer.texts();
    QCOMPARE(texts.size(), size_t(2));
    QCOMPARE(texts[0].x, 300.0);
    QCOMPARE(texts[1].x, printer.ScaleLeft());
}

void TestPrintSurface::newPageStartsAtTop() {
    RecordingSurface printer;
    printer.setCurrentX(800);
    printer.setCurrentY(9000);
    printer.NewPage();
    QCOMPARE(printer.CurrentX(), printer.ScaleLeft());
    QCOMPARE(printer.CurrentY(), printer.ScaleTop());
    QCOMPARE(printer.ops.back().kind, PrintOp::NewPage);
}

void TestPrintSurface::fontAndColourAreRecorded() {
    RecordingSurface printer;
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(true);
    printer.setForeColor(rgbValue(0, 0, 255));
    printer.Print(QStringLiteral("x"));
    const PrintOp op = printer.texts().front();
    QCOMPARE(op.fontSize, 12.0);
    QVERIFY(op.bold);
    QCOMPARE(op.color, rgbValue(0, 0, 255));

    // A bigger font has a taller line.
    const double small = printer.TextHeight();
    printer.setFontSize(24);
    QVERIFY(printer.TextHeight() > 1.5 * small);
}

QTEST_MAIN(TestPrintSurface)
#include "test_printing_surface.moc"
