// The marking-code page of the barcode section, driven as a user does: a code typed (as a
// scanner types it, Ctrl+] for each separator), pasted with its group separators, a photo of a
// marking code dropped on the page, and what the page prints.

#include "BarcodesFixture.h"
#include "DataCodePictures.h"
#include "barcodes/ElementString.h"
#include "controls/Colors.h"
#include "support/PictureInput.h"
#include "support/RecordingSurface.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

using namespace pictureinput;

namespace {

const QString GS = QStringLiteral("\x1d");
const QString Shown = QString(QChar(barcodes::gs1::VisibleGroupSeparator));

// Packaged water's structure, as the operator publishes it: (01) 14 digits, (21) 13
// characters ended by GS, (93) 4 characters.
const QString Water = QStringLiteral("0104601234567893215AbCdEfGhIjKl") + GS + "93dGVz";

struct MarkingFixture : BarcodesFixture {
    MarkingFixture() { gui::click(button(QStringLiteral("TabButton(2)"))); }
    QPlainTextEdit* field() const { return child<QPlainTextEdit>("TextMark"); }
    QTreeWidget* list() const { return child<QTreeWidget>("ListMark"); }
    QString summary() const { return text(QStringLiteral("LabelMark")); }
    // The list as "AI|meaning|value|explained" rows.
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list()->topLevelItem(i);
            out << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(
                u'|');
        }
        return out;
    }
};

} // namespace

class TestBarcodesMarkingPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageAndTab();
    void typing_data();
    void typing();
    void scannerTypesSeparatorsAndEnter();
    void pastingWithSeparators();
    void malformedShowsWhereAndWhy();
    void droppedPhotoOfAMarkingCode();
    void pictureWithoutCodeSaysSo();
    void printout();
};

void TestBarcodesMarkingPage::pageAndTab() {
    BarcodesFixture f;
    XPButton* tab = f.button(QStringLiteral("TabButton(2)"));
    QCOMPARE(tab->caption(), QStringLiteral("Код маркировки"));
    QVERIFY(f.child("Picture1(2)")->isHidden());
    // Shown for every type, UPC-12 too (which hides the generation tab).
    gui::choose(f.combo(QStringLiteral("Combo1")), QStringLiteral("UPC-12"));
    QVERIFY(tab->isVisible());
    gui::click(tab);
    QVERIFY(tab->isLatched());
    QVERIFY(f.child("Picture1(2)")->isVisible());
    QVERIFY(f.child("Picture1(0)")->isHidden());
    // The type list belongs to the other pages.
    QVERIFY(f.child("Picture4")->isHidden());
    QVERIFY(!f.child<QPlainTextEdit>("TextMark")->placeholderText().isEmpty());
    QCOMPARE(f.child<QPlainTextEdit>("TextMark")->accessibleName(),
             QStringLiteral("Код маркировки или код GS1"));
    QCOMPARE(f.child<QTreeWidget>("ListMark")->accessibleName(), QStringLiteral("Элементы кода"));
    gui::click(f.button(QStringLiteral("TabButton(0)")));
    QVERIFY(f.child("Picture4")->isVisible());
    // Nothing to print before a code.
    QCOMPARE(f.printOffers, 0);
}

void TestBarcodesMarkingPage::typing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("rows");
    // GS1 General Specifications, the human-readable form; AI table rows 01, 10, 17.
    QTest::newRow("a box's GS1-128, bracketed")
        << "(01)04601234567893(10)L42(17)270131"
        << "Код GS1 (DataMatrix/QR/GS1-128)"
        << QStringList{"01|Код товара (GTIN)|04601234567893|EAN-13 4601234567893",
                       "10|Номер партии|L42|", "17|Годен до|270131|31.01.2027"};
    QTest::newRow("a Digital Link address, not opened")
        << "https://id.gs1.org/01/04601234567893/21/ABC"
        << "Код GS1: адрес GS1 Digital Link"
        << QStringList{"01|Код товара (GTIN)|04601234567893|EAN-13 4601234567893",
                       "21|Серийный номер|ABC|"};
    QTest::newRow("plain text") << "Hello, world"
                                << "Код без данных GS1: в нём текст" << QStringList{};
}

void TestBarcodesMarkingPage::typing() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QStringList, rows);
    MarkingFixture f;
    QTest::keyClicks(f.field(), typed);
    QVERIFY2(f.summary().startsWith(heading), qPrintable(f.summary()));
    const QStringList shown = f.rows();
    QCOMPARE(shown.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        QVERIFY2(shown[i].startsWith(rows[i]), qPrintable(shown[i]));
    QVERIFY(f.printOffers > 0);
    QVERIFY(f.opened.isEmpty());
}

void TestBarcodesMarkingPage::scannerTypesSeparatorsAndEnter() {
    MarkingFixture f;
    f.field()->setFocus();
    QTest::keyClicks(f.field(), QStringLiteral("0104601234567893215AbCdEfGhIjKl"));
    QTest::keyClick(f.field(), Qt::Key_BracketRight, Qt::ControlModifier);
    QTest::keyClicks(f.field(), QStringLiteral("93dGVz"));
    QTest::keyClick(f.field(), Qt::Key_Return);
    QCOMPARE(f.field()->toPlainText(),
             QStringLiteral("0104601234567893215AbCdEfGhIjKl") + Shown + QStringLiteral("93dGVz"));
    QVERIFY2(f.summary().startsWith(QStringLiteral("Код маркировки «Честный знак»")),
             qPrintable(f.summary()));
    QCOMPARE(f.list()->topLevelItemCount(), 3);
}

void TestBarcodesMarkingPage::pastingWithSeparators() {
    MarkingFixture f;
    QApplication::clipboard()->setText(Water + "\r\n");
    f.field()->setFocus();
    QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
    // The separator shown by its sign, the scanner's line end dropped.
    QCOMPARE(f.field()->toPlainText(), QString(Water).replace(GS, Shown));
    const QString summary = f.summary();
    QVERIFY2(summary.startsWith(QStringLiteral("Код маркировки «Честный знак»")),
             qPrintable(summary));
    QVERIFY(summary.contains(QStringLiteral("упакованная вода")));
    // What cannot be checked here is said.
    QVERIFY(summary.contains(QStringLiteral("подпись проверяет только приложение")));
    QCOMPARE(f.rows().value(1), QStringLiteral("21|Серийный номер|5AbCdEfGhIjKl|"));
    QCOMPARE(f.rows().value(2), QStringLiteral("93|Код проверки|dGVz|"));
    // Copied back, the separator is GS again.
    QTest::keyClick(f.field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.field(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Water);
}

void TestBarcodesMarkingPage::malformedShowsWhereAndWhy() {
    MarkingFixture f;
    // The GTIN's check digit wrong in the second element (GS1 General Specifications, 7.9).
    QTest::keyClicks(f.field(), QStringLiteral("(10)L42(01)04601234567890"));
    QVERIFY2(f.summary().startsWith(QStringLiteral("Ошибка в коде GS1")), qPrintable(f.summary()));
    QVERIFY(f.summary().contains(QStringLiteral("позиции 25")));
    QCOMPARE(f.list()->topLevelItemCount(), 2);
    QCOMPARE(f.list()->topLevelItem(0)->text(0), QStringLiteral("10"));
    QCOMPARE(f.list()->topLevelItem(0)->foreground(0).style(), Qt::NoBrush);
    QCOMPARE(f.list()->topLevelItem(1)->foreground(0).color(), toQColor(colors::DarkRed));
    QCOMPARE(f.label(QStringLiteral("LabelMark"))->palette().color(QPalette::WindowText),
             toQColor(colors::DarkRed));
}

void TestBarcodesMarkingPage::droppedPhotoOfAMarkingCode() {
    if (!datacodes::haveZint())
        QSKIP("zint is not installed (tools/setup installs it)");
    // A milk carton's DataMatrix, dot printed, on a photo; dropped from a file manager.
    const QImage code =
        datacodes::dotPrintedDataMatrix(QStringLiteral("[01]04601234567893[21]Ab1!x2[93]Zx9y"));
    QVERIFY(!code.isNull());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("carton.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(datacodes::photographed(code, {1600, 1200}, 420, 12, 0.15));
    file.close();
    MarkingFixture f;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file.fileName())});
    QVERIFY(dragAndDrop(f.child("LabelMark"), &data));
    QVERIFY(f.waitForPicture());
    QVERIFY(f.messages.empty());
    QVERIFY2(f.summary().startsWith(QStringLiteral("Код маркировки «Честный знак»")),
             qPrintable(f.summary()));
    QVERIFY(f.summary().contains(QStringLiteral("молочная продукция")));
    const QStringList rows = f.rows();
    QCOMPARE(rows.size(), 3);
    QVERIFY(rows[0].contains(QStringLiteral("производитель 01234")));
    QCOMPARE(rows[1], QStringLiteral("21|Серийный номер|Ab1!x2|"));
    QCOMPARE(rows[2], QStringLiteral("93|Код проверки|Zx9y|"));
    QVERIFY(f.field()->toPlainText().contains(Shown));
}

void TestBarcodesMarkingPage::pictureWithoutCodeSaysSo() {
    MarkingFixture f;
    QMimeData data;
    data.setImageData(codepictures::photo({800, 600}));
    QVERIFY(dragAndDrop(f.field(), &data));
    QVERIFY(f.waitForPicture());
    QCOMPARE(f.messages.size(), size_t(1));
    QVERIFY(f.messages[0].text.contains(QStringLiteral("DataMatrix")));
    QCOMPARE(f.list()->topLevelItemCount(), 0);
}

void TestBarcodesMarkingPage::printout() {
    MarkingFixture f;
    QTest::keyClicks(f.field(), QStringLiteral("(10)L42(01)04601234567890"));
    printing::RecordingSurface surface;
    surface.setCurrentY(1000);
    f.form.ToPrinter(surface);
    QStringList texts;
    std::vector<printing::PrintOp> ops = surface.texts();
    for (const printing::PrintOp& op : ops)
        texts << op.text;
    QCOMPARE(texts.value(0), QStringLiteral("Код: (10)L42(01)04601234567890"));
    QCOMPARE(texts.value(1), QStringLiteral("Ошибка в коде GS1"));
    QVERIFY(texts.contains(QStringLiteral("Значение AI")));
    QVERIFY(texts.contains(QStringLiteral("Номер партии")));
    for (const printing::PrintOp& op : ops) {
        QCOMPARE(op.fontName, QStringLiteral("Times New Roman"));
        // The element at fault dark red; the one read before it black.
        if (op.text == u"04601234567890")
            QCOMPARE(op.color, colors::DarkRed);
        if (op.text == u"L42")
            QCOMPARE(op.color, colors::Black);
    }
}

QTEST_MAIN(TestBarcodesMarkingPage)
#include "test_barcodes_markingpage.moc"
