#include "BarcodesFixture.h"
#include "Drawing.h"
#include "barcodes/BarcodePicture.h"
#include "barcodes/BarcodePrintout.h"
#include "barcodes/DrawBarCode.h"
#include "support/RecordingSurface.h"

#include <QLabel>

using printing::PrintOp;

namespace {

struct Printed {
    printing::RecordingSurface surface;
    std::vector<PrintOp> texts;
    std::vector<PrintOp> pictures;
};

void printForm(BarcodesWindow& f, Printed& out) {
    out.surface.setCurrentY(1000); // where the page header left off
    f.ToPrinter(out.surface);
    out.texts = out.surface.texts();
    for (const PrintOp& op : out.surface.ops)
        if (op.kind == PrintOp::Picture)
            out.pictures.push_back(op);
}

} // namespace

class TestBarcodesPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodingPage_data();
    void decodingPage();
    void generationPagePrintsTypeAndPicture();
    void emptyGenerationPageAfterDecode();
    void decodingPrintedFromTheResultAlone_data();
    void decodingPrintedFromTheResultAlone();
    void decodingPageBeforeADecoding();
    void generationPrintedFromTheDrawingAlone();
    void upcENotePrinted_data();
    void upcENotePrinted();
};

void TestBarcodesPrint::decodingPage_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("verdictColor");
    QTest::newRow("genuine") << "EAN-13"
                             << "4601234567893"
                             << QStringList{"Россия (46)", "01234", "56789", "Подлинный"}
                             << int(rgbValue(0, 0, 192));
    QTest::newRow("counterfeit") << "EAN-13"
                                 << "4600000000003"
                                 << QStringList{"Россия (46)", "00000", "00000", "Поддельный"}
                                 << int(rgbValue(192, 0, 0));
    QTest::newRow("UPC") << "UPC-12"
                         << "012345678905"
                         << QStringList{"Не поддерживается", "Не поддерживается", "67890",
                                        "Подлинный"}
                         << int(rgbValue(0, 0, 192));
}

void TestBarcodesPrint::decodingPage() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(QStringList, results);
    QFETCH(int, verdictColor);
    BarcodesFixture f;
    f.decode(type, code);
    Printed p;
    printForm(f.form, p);

    QStringList left{"Тип штрих-кода:",       "Штрих-код:",
                     "Страна-производитель:", "Код компании-производителя:",
                     "Код товара:",           "Подлинность кода:"};
    QStringList right = QStringList{type} + results;
    QCOMPARE(p.texts.size(), size_t(11));
    const double line = p.surface.TextHeight();
    // Order: caption, type, "Штрих-код:", then caption and result for each row.
    for (size_t i = 0; i < p.texts.size(); ++i) {
        const PrintOp& op = p.texts[i];
        const bool isLeft = i == 0 || i == 2 || (i >= 3 && (i - 3) % 2 == 0);
        QCOMPARE(op.x, isLeft ? 300.0 : 3600.0);
        QCOMPARE(op.text, isLeft ? left.takeFirst() : right.takeFirst());
        QCOMPARE(op.fontName, QStringLiteral("Times New Roman"));
        QCOMPARE(op.fontSize, 12.0);
        QVERIFY(!op.bold);
        QCOMPARE(op.color, i == 10 ? OleColor(verdictColor) : OleColor(0));
    }
    // Type and caption share a line; an empty line follows; rows are two lines apart and start
    // six lines below the picture line.
    QCOMPARE(p.texts[0].y, 1000.0);
    QCOMPARE(p.texts[1].y, 1000.0);
    QCOMPARE(p.texts[2].y, 1000.0 + 2 * line);
    QCOMPARE(p.texts[3].y, p.texts[2].y + 6 * line);
    for (size_t k = 0; k < 4; ++k) {
        QCOMPARE(p.texts[3 + 2 * k].y, p.texts[3].y + 2 * line * double(k));
        QCOMPARE(p.texts[4 + 2 * k].y, p.texts[3 + 2 * k].y);
    }

    QCOMPARE(p.pictures.size(), size_t(1));
    const PrintOp& pic = p.pictures[0];
    QCOMPARE(pic.x, 3400.0);
    QCOMPARE(pic.y, p.texts[2].y);
    QCOMPARE(pic.width, 3087.5);
    QCOMPARE(pic.height, 1550.0);
    // The same drawing, rendered finer for paper.
    QCOMPARE(pic.picture, barcodes::RenderBarCode(drawing(type, code + " "), 4));
    QCOMPARE(p.surface.ForeColor(), OleColor(verdictColor));
}

void TestBarcodesPrint::generationPagePrintsTypeAndPicture() {
    BarcodesFixture f;
    gui::choose(f.combo("Combo1"), "EAN-8");
    f.generate("Россия", "46", "123", "56");
    Printed p;
    printForm(f.form, p);
    QCOMPARE(p.texts.size(), size_t(3));
    QCOMPARE(p.texts[0].text, QStringLiteral("Тип штрих-кода:"));
    QCOMPARE(p.texts[1].text, QStringLiteral("EAN-8"));
    QCOMPARE(p.texts[2].text, QStringLiteral("Штрих-код:"));
    QCOMPARE(p.pictures.size(), size_t(1));
    QCOMPARE(p.pictures[0].picture, barcodes::RenderBarCode(drawing("EAN-8", "46123565"), 4));
    QCOMPARE(p.surface.ForeColor(), OleColor(0));
}

void TestBarcodesPrint::emptyGenerationPageAfterDecode() {
    BarcodesFixture f;
    f.decode("EAN-13", "4601234567893");
    gui::click(f.button("TabButton(1)"));
    Printed p;
    printForm(f.form, p);
    QCOMPARE(p.texts.size(), size_t(3));
    QCOMPARE(p.pictures.size(), size_t(1));
    QCOMPARE(p.pictures[0].picture, barcodes::BlankPicture(4));
}

void TestBarcodesPrint::decodingPrintedFromTheResultAlone_data() {
    decodingPage_data();
}

// The printout is a function of the result: without a window, the same operations.
void TestBarcodesPrint::decodingPrintedFromTheResultAlone() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    BarcodesFixture f;
    f.decode(type, code);
    Printed window;
    printForm(f.form, window);

    const barcodes::BarcodeType t = barcodes::TypeNamed(type).value();
    printing::RecordingSurface alone;
    alone.setCurrentY(1000);
    barcodes::PrintDecoding(alone, t, barcodes::Decode(t, code, false));
    QCOMPARE(alone.ops.size(), window.surface.ops.size());
    for (size_t i = 0; i < alone.ops.size(); ++i) {
        QCOMPARE(alone.ops[i].text, window.surface.ops[i].text);
        QCOMPARE(alone.ops[i].x, window.surface.ops[i].x);
        QCOMPARE(alone.ops[i].y, window.surface.ops[i].y);
        QCOMPARE(alone.ops[i].color, window.surface.ops[i].color);
        QCOMPARE(alone.ops[i].picture, window.surface.ops[i].picture);
    }
}

// Captions alone, a blank picture and the verdict's place in the button text colour.
void TestBarcodesPrint::decodingPageBeforeADecoding() {
    printing::RecordingSurface surface;
    barcodes::PrintDecoding(surface, barcodes::BarcodeType::Ean8, std::nullopt);
    const std::vector<PrintOp> texts = surface.texts();
    // The four values are empty: nothing is written after the captions.
    QCOMPARE(texts.size(), size_t(7));
    QCOMPARE(texts[1].text, QStringLiteral("EAN-8"));
    QCOMPARE(texts[3].text, QStringLiteral("Страна-производитель:"));
    QCOMPARE(texts[6].text, QStringLiteral("Подлинность кода:"));
    QCOMPARE(texts[6].y, texts[3].y + 6 * surface.TextHeight());
    QCOMPARE(surface.ForeColor(), TranslateColor(syscolor::ButtonText));
    for (const PrintOp& op : surface.ops)
        if (op.kind == PrintOp::Picture)
            QCOMPARE(op.picture, barcodes::BlankPicture(4));
}

void TestBarcodesPrint::generationPrintedFromTheDrawingAlone() {
    printing::RecordingSurface surface;
    const barcodes::BarcodeDrawing composed{barcodes::BarcodeType::Ean8, "46123565", false};
    barcodes::PrintGeneration(surface, barcodes::BarcodeType::Ean8, composed);
    const std::vector<PrintOp> texts = surface.texts();
    QCOMPARE(texts.size(), size_t(3));
    QCOMPARE(texts[0].text, QStringLiteral("Тип штрих-кода:"));
    QCOMPARE(texts[1].text, QStringLiteral("EAN-8"));
    QCOMPARE(texts[2].text, QStringLiteral("Штрих-код:"));
    bool pictured = false;
    for (const PrintOp& op : surface.ops) {
        if (op.kind != PrintOp::Picture)
            continue;
        QCOMPARE(op.picture, barcodes::RenderBarCode(composed, 4));
        pictured = true;
    }
    QVERIFY(pictured);
}

// Under the verdict, what a UPC-E stands for, or why 8 digits are no code, as the page shows.
void TestBarcodesPrint::upcENotePrinted_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("genuine");
    QTest::newRow("UPC-E") << "04963406"
                           << "UPC-E 04963406 = UPC-A 049000006346" << true;
    QTest::newRow("neither") << "04963405"
                             << "Контрольная цифра не сходится ни как у EAN-8, ни как у UPC-E"
                             << false;
}

void TestBarcodesPrint::upcENotePrinted() {
    QFETCH(QString, code);
    QFETCH(QString, note);
    QFETCH(bool, genuine);
    BarcodesFixture f;
    f.decode("EAN-8", code);
    Printed p;
    printForm(f.form, p);
    QCOMPARE(p.texts.size(), size_t(12));
    const PrintOp& last = p.texts.back();
    QCOMPARE(last.text, note);
    QCOMPARE(last.x, 300.0);
    QCOMPARE(last.y, p.texts[10].y + 2 * p.surface.TextHeight()); // two lines apart, as the rows
    QCOMPARE(last.color == OleColor(rgbValue(192, 0, 0)), !genuine);
    QCOMPARE(p.texts[10].text,
             genuine ? QStringLiteral("Подлинный") : QStringLiteral("Поддельный"));
    if (genuine)
        QCOMPARE(p.pictures[0].picture,
                 barcodes::RenderBarCode(drawing("UPC-12", "049000006346 "), 4));
}

QTEST_MAIN(TestBarcodesPrint)
#include "test_barcodes_print.moc"
