#include "BarcodesFixture.h"
#include "Drawing.h"
#include "barcodes/BarcodePicture.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/DrawBarCode.h"
#include "barcodes/PrefixTable.h"
#include "controls/Twips.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>

namespace {

const QString Genuine = QStringLiteral("Подлинный");
const QString NotSupported = QStringLiteral("Не поддерживается");
const QString Licence = QStringLiteral(" (изготовлен по лицензии)");

QColor textColor(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

QString codeMessage(int n) {
    return QStringLiteral("Введите код из %1 цифр, не содержащий пробелов и букв!").arg(n);
}

} // namespace

class TestBarcodesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stateAfterLoad();
    void controlPlaces_data();
    void controlPlaces();
    void tabOrder();
    void rangeListOrder();
    void twelveDigitsUnderEan13KeepResults();
    void upcHidesGenerationTab();
    void longFieldUnderEan8();
    void decode_data();
    void decode();
    void spacesAroundCodeAreIgnored();
    void enterDecodes_data();
    void enterDecodes();
    void buttonsStayEnabledAfterFailedDecode();
    void generate_data();
    void generate();
    void threeDigitPrefixCutsMaker();
    void productCutUnderEan8NotRestored();
    void typeChangeKeepsRange();
    void generationMessages_data();
    void generationMessages();
    void codeAsPrinted_data();
    void codeAsPrinted();
    void upcETyped_data();
    void upcETyped();
    void fullFieldTakesNoMore();
};

void TestBarcodesWindow::stateAfterLoad() {
    BarcodesFixture f;
    QCOMPARE(f.form.objectName(), QStringLiteral("FormEAN"));
    QCOMPARE(f.form.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(items(f.combo("Combo1")), QStringList({"EAN-13", "EAN-8", "UPC-12"}));
    QCOMPARE(f.combo("Combo1")->currentText(), QStringLiteral("EAN-13"));
    QCOMPARE(items(f.combo("Combo2")), QStringList({" ", ">"}));
    QCOMPARE(f.combo("Combo2")->currentIndex(), 0);
    QCOMPARE(f.label("Label1")->text(), QStringLiteral("Введите 13 цифр кода EAN-13:"));
    QVERIFY(f.button("TabButton(0)")->isLatched());
    QVERIFY(!f.button("TabButton(1)")->isLatched());
    QVERIFY(f.button("TabButton(1)")->isVisible());
    QVERIFY(f.child("Picture1(0)")->isVisible());
    QVERIFY(!f.child("Picture1(1)")->isVisible());
    QVERIFY(!f.button("XPButton1")->isEnabled());
    QVERIFY(!f.button("XPButton2")->isEnabled());
    QCOMPARE(f.printOffers, 0);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(f.text(QStringLiteral("Label3(%1)").arg(k)), QString());
    // No hidden, empty prefix list: the table lives in the core, and the range list shows its
    // 137 rows, one for each range of GS1's list.
    QVERIFY(!f.form.findChild<QListWidget*>(QStringLiteral("List1")));
    QCOMPARE(f.combo("Combo3")->count(), 137);

    QCOMPARE(f.combo("Combo3")->currentText(), QStringLiteral("*Kод для внутреннего пользования"));
    QCOMPARE(items(f.combo("Combo4")),
             QStringList({"20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}));
    QCOMPARE(f.combo("Combo4")->currentText(), QStringLiteral("20"));
    QCOMPARE(f.edit("Text4")->maxLength(), 5);
    QCOMPARE(f.edit("Text5")->maxLength(), 5);
    QCOMPARE(f.label("Label13")->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f.label("Label14")->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f.edit("Text6")->text(), QString());
    QCOMPARE(f.child<BarcodePicture>("Picture3")->image(), barcodes::BlankPicture());
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image().size(), QSize(247, 124));
    // The code field takes 13 digits, as many as an EAN-13 has.
    gui::typeInto(f.edit("Text1"), "46012345678931");
    QCOMPARE(f.edit("Text1")->text(), QStringLiteral("4601234567893"));
}

void TestBarcodesWindow::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twipsRect");
    QTest::newRow("TabButton(1)") << "TabButton(1)"
                                  << "FormEAN" << QRect(1995, 60, 1980, 375);
    // The third tab takes the tab row up to the type list, which stands at its end.
    QTest::newRow("TabButton(2)") << "TabButton(2)"
                                  << "FormEAN" << QRect(4020, 60, 1950, 375);
    QTest::newRow("Picture4") << "Picture4"
                              << "FormEAN" << QRect(6000, 0, 1125, 405);
    QTest::newRow("Combo1") << "Combo1"
                            << "Picture4" << QRect(15, 75, 1080, 315);
    QTest::newRow("Picture1(0)") << "Picture1(0)"
                                 << "FormEAN" << QRect(120, 600, 6870, 5175);
    QTest::newRow("Picture1(1)") << "Picture1(1)"
                                 << "FormEAN" << QRect(120, 555, 6885, 5100);
    QTest::newRow("Text1") << "Text1"
                           << "Picture1(0)" << QRect(2520, 75, 1815, 315);
    QTest::newRow("Picture2") << "Picture2"
                              << "Picture1(0)" << QRect(105, 615, 3705, 1860);
    QTest::newRow("XPButton2") << "XPButton2"
                               << "Picture1(0)" << QRect(4890, 2130, 1875, 375);
    QTest::newRow("Label3(0)") << "Label3(0)"
                               << "Picture1(0)" << QRect(2775, 2715, 4095, 495);
    QTest::newRow("Label3(3)") << "Label3(3)"
                               << "Picture1(0)" << QRect(2775, 3960, 4095, 300);
    QTest::newRow("Combo3") << "Combo3"
                            << "Picture1(1)" << QRect(2580, 120, 3960, 315);
    QTest::newRow("Picture3") << "Picture3"
                              << "Picture1(1)" << QRect(105, 1920, 3705, 1860);
    QTest::newRow("Text6") << "Text6"
                           << "Picture1(1)" << QRect(4590, 2940, 1890, 345);
    QTest::newRow("Image2") << "Image2"
                            << "Picture1(1)" << QRect(-15, 4365, 480, 480);
    QTest::newRow("Picture1(2)") << "Picture1(2)"
                                 << "FormEAN" << QRect(120, 600, 6870, 5175);
    QTest::newRow("TextMark") << "TextMark"
                              << "Picture1(2)" << QRect(0, 0, 6825, 900);
    QTest::newRow("LabelMark") << "LabelMark"
                               << "Picture1(2)" << QRect(0, 975, 6825, 1380);
    QTest::newRow("ListMark") << "ListMark"
                              << "Picture1(2)" << QRect(0, 2430, 6825, 2685);
}

void TestBarcodesWindow::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twipsRect);
    BarcodesFixture f;
    QWidget* w = f.child(name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(),
             twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
}

// The order Tab takes through the window's controls: the tabs, the type list, then each page's
// controls as they stand (those of the page not shown are passed over until it is).
void TestBarcodesWindow::tabOrder() {
    BarcodesFixture f;
    QStringList chain;
    for (QWidget* w = f.form.nextInFocusChain(); w != &f.form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->isHidden())
            chain << w->objectName();
    QCOMPARE(chain, (QStringList{"TabButton(0)", "TabButton(1)", "TabButton(2)", "Combo1",
                                 "Text1", "Combo2", "Command1", "XPButton2", "Combo3", "Combo4",
                                 "Text4", "Text5", "Command2", "Text6", "XPButton1", "TextMark",
                                 "ListMark"}));
}

void TestBarcodesWindow::rangeListOrder() {
    BarcodesFixture f;
    const QStringList names = items(f.combo("Combo3"));
    QCOMPARE(names.size(), 137);
    QCOMPARE(names.mid(0, 6),
             QStringList({"*Kод для внутреннего пользования", "ISBN - Книжная продукция",
                          "ISMN - Нотные издания", "ISSN - Периодические издания", "Австралия",
                          "Австрия"}));
    QCOMPARE(names.mid(134), QStringList({"Эстония", "ЮАР", "Япония"}));
    // Each entry shows the row's name alone and carries the row number as item data.
    QComboBox* ranges = f.combo("Combo3");
    const QStringList& rows = barcodes::PrefixTable(barcodes::BarcodeType::Ean13).rows();
    for (int i = 0; i < ranges->count(); ++i)
        QCOMPARE(barcodes::RowName(rows[ranges->itemData(i).toInt()]), ranges->itemText(i));
    QCOMPARE(ranges->itemData(0).toInt(), 1);
    // The type list carries its types the same way.
    QComboBox* types = f.combo("Combo1");
    for (int i = 0; i < types->count(); ++i)
        QCOMPARE(barcodes::TypeName(types->itemData(i).value<barcodes::BarcodeType>()),
                 types->itemText(i));
}

void TestBarcodesWindow::twelveDigitsUnderEan13KeepResults() {
    BarcodesFixture f;
    f.decode("EAN-13", "4601234567893");
    const QImage before = f.child<BarcodePicture>("Picture2")->image();
    f.decode("EAN-13", "460123456789");
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, codeMessage(13));
    QCOMPARE(f.messages[0].title, QStringLiteral("Ошибка ввода"));
    QCOMPARE(f.messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(f.messages[0].buttons, msgbox::Buttons::Ok);
    QCOMPARE(f.label("Label3(0)")->text(), QStringLiteral("Россия (46)"));
    QCOMPARE(f.label("Label3(3)")->text(), Genuine);
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(), before);
}

void TestBarcodesWindow::upcHidesGenerationTab() {
    BarcodesFixture f;
    gui::click(f.button("TabButton(1)"));
    QVERIFY(f.child("Picture1(1)")->isVisible());
    QVERIFY(!f.child("Picture1(0)")->isVisible());
    QVERIFY(f.button("TabButton(1)")->isLatched());

    gui::choose(f.combo("Combo1"), "UPC-12");
    QVERIFY(!f.button("TabButton(1)")->isVisible());
    QVERIFY(f.child("Picture1(0)")->isVisible());
    QVERIFY(!f.child("Picture1(1)")->isVisible());
    QVERIFY(f.button("TabButton(0)")->isLatched());
    QCOMPARE(f.label("Label1")->text(), QStringLiteral("Введите 12 цифр кода UPC-12:"));
    gui::typeInto(f.edit("Text1"), "0123456789051");
    QCOMPARE(f.edit("Text1")->text(), QStringLiteral("012345678905")); // 12 digits at most

    gui::clickEntry(f.combo("Combo1"), "UPC-12"); // the same type once more
    QCOMPARE(f.combo("Combo1")->currentText(), QStringLiteral("UPC-12"));
    QVERIFY(!f.button("TabButton(1)")->isVisible());
    QVERIFY(f.child("Picture1(0)")->isVisible());

    gui::clickEntry(f.combo("Combo1"), "EAN-8");
    QVERIFY(f.button("TabButton(1)")->isVisible());
    QVERIFY(f.child("Picture1(0)")->isVisible());
    QVERIFY(f.button("TabButton(0)")->isLatched());
    QCOMPARE(f.label("Label1")->text(), QStringLiteral("Введите 8 цифр кода EAN-8:"));
}

void TestBarcodesWindow::longFieldUnderEan8() {
    BarcodesFixture f;
    gui::typeInto(f.edit("Text1"), "4601234567893");
    gui::choose(f.combo("Combo1"), "EAN-8");
    QCOMPARE(f.edit("Text1")->text(), QStringLiteral("4601234567893"));
    QTest::keyClick(f.edit("Text1"), Qt::Key_End);
    QTest::keyClicks(f.edit("Text1"), "5");
    QCOMPARE(f.edit("Text1")->text().size(), 13); // no typing past the limit
    gui::click(f.button("Command1"));
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, codeMessage(8));
    // Deleting is still possible, and typing stops at the new limit.
    gui::typeInto(f.edit("Text1"), "460123401");
    QCOMPARE(f.edit("Text1")->text(), QStringLiteral("46012340"));
}

void TestBarcodesWindow::decode_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("Россия") << "EAN-13"
                            << "4601234567893" << false << "Россия (46)"
                            << "01234"
                            << "56789" << Genuine;
    QTest::newRow("Россия licence") << "EAN-13"
                                    << "4601234567893" << true << "Россия (46)" + Licence << "01234"
                                    << "56789" << Genuine;
    QTest::newRow("counterfeit") << "EAN-13"
                                 << "4600000000003" << false << "Россия (46)"
                                 << "00000"
                                 << "00000"
                                 << "Поддельный";
    QTest::newRow("unknown with mark") << "EAN-13"
                                       << "4721234567891" << true << "Нет сведений"
                                       << "Нет сведений"
                                       << "56789"
                                       << "Поддельный";
    QTest::newRow("США 00") << "EAN-13"
                            << "0012345678905" << false << "США (00)"
                            << "12345"
                            << "67890" << Genuine;
    QTest::newRow("ISBN") << "EAN-13"
                          << "9785170000002" << false << "ISBN - Книжная продукция (978)"
                          << "5170"
                          << "00000"
                          << "Поддельный";
    QTest::newRow("UPC licence") << "UPC-12"
                                 << "012345678905" << true << NotSupported + Licence << NotSupported
                                 << "67890" << Genuine;
    QTest::newRow("UPC counterfeit")
        << "UPC-12"
        << "012345678906" << false << NotSupported << NotSupported << "67890"
        << "Поддельный";
    // An EAN-8 code beginning with 0 or 2 is numbered inside a company (RCN-8).
    QTest::newRow("EAN-8 0") << "EAN-8"
                             << "01234565" << false << "*Kод для внутреннего пользования (0)"
                             << "1234"
                             << "56" << Genuine;
    QTest::newRow("EAN-8 Россия") << "EAN-8"
                                  << "46012340" << true << "Россия (46)" + Licence << "012"
                                  << "34" << Genuine;
    QTest::newRow("EAN-8 00") << "EAN-8"
                              << "00123457" << false << "*Kод для внутреннего пользования (0)"
                              << "0123"
                              << "45" << Genuine;
    QTest::newRow("EAN-8 140 unknown") << "EAN-8"
                                       << "14012341" << false << "Нет сведений"
                                       << "Нет сведений"
                                       << "34" << Genuine;
}

void TestBarcodesWindow::decode() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(bool, mark);
    QFETCH(QString, country);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(QString, verdict);

    BarcodesFixture f;
    f.decode(type, code, mark);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.label("Label3(0)")->text(), country);
    QCOMPARE(f.label("Label3(1)")->text(), maker);
    QCOMPARE(f.label("Label3(2)")->text(), product);
    QCOMPARE(f.label("Label3(3)")->text(), verdict);

    const QColor grey = f.form.palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor buttonText = toQColor(syscolor::ButtonText);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(textColor(f.label(QStringLiteral("Label3(%1)").arg(k))),
                 f.label(QStringLiteral("Label3(%1)").arg(k))->text() == NotSupported ? grey
                                                                                      : buttonText);
    QCOMPARE(textColor(f.label("Label3(3)")),
             verdict == Genuine ? QColor(0, 0, 192) : QColor(192, 0, 0));

    const QString shown = core::trimBlanks(code) + (mark ? ">" : " ");
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(),
             barcodes::RenderBarCode(drawing(type, shown)));
    QVERIFY(f.button("XPButton2")->isEnabled());
    QCOMPARE(f.printOffers, 1);
}

void TestBarcodesWindow::spacesAroundCodeAreIgnored() {
    BarcodesFixture f;
    gui::typeInto(f.edit("Text1"), " 012345678905");
    gui::choose(f.combo("Combo1"), "UPC-12");
    gui::click(f.button("Command1"));
    QVERIFY(f.messages.empty());
    QCOMPARE(f.label("Label3(2)")->text(), QStringLiteral("67890"));
    QCOMPARE(f.label("Label3(3)")->text(), Genuine);
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(),
             barcodes::RenderBarCode(drawing("UPC-12", "012345678905 ")));
}

void TestBarcodesWindow::enterDecodes_data() {
    QTest::addColumn<bool>("inMarkList");
    QTest::newRow("code field") << false;
    QTest::newRow("mark list") << true;
}

void TestBarcodesWindow::enterDecodes() {
    QFETCH(bool, inMarkList);
    BarcodesFixture f;
    gui::typeInto(f.edit("Text1"), "4601234567893");
    gui::choose(f.combo("Combo2"), ">");
    QWidget* target = inMarkList ? static_cast<QWidget*>(f.combo("Combo2")) : f.edit("Text1");
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(f.label("Label3(0)")->text(), "Россия (46)" + Licence);
    QCOMPARE(f.label("Label3(3)")->text(), Genuine);
    QVERIFY(f.button("XPButton2")->isEnabled());
    QCOMPARE(f.printOffers, 1);
    QVERIFY(f.messages.empty());
}

void TestBarcodesWindow::buttonsStayEnabledAfterFailedDecode() {
    BarcodesFixture f;
    f.decode("EAN-13", "4601234567893");
    f.decode("EAN-13", "46012345678a3");
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, codeMessage(13));
    QVERIFY(f.button("XPButton2")->isEnabled());
    QCOMPARE(f.printOffers, 1);
    f.decode("UPC-12", "0123 5678905");
    QCOMPARE(f.messages.size(), size_t(2));
    QCOMPARE(f.messages[1].text, codeMessage(12));
    QVERIFY(f.button("XPButton2")->isEnabled());
}

void TestBarcodesWindow::generate_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("code");
    QTest::newRow("at load") << "EAN-13"
                             << "*Kод для внутреннего пользования"
                             << "20"
                             << "12345"
                             << "67890"
                             << "2012345678903";
    QTest::newRow("США 03") << "EAN-13"
                            << "США"
                            << "03"
                            << "12345"
                            << "67890"
                            << "0312345678906";
    QTest::newRow("Болгария 380") << "EAN-13"
                                  << "Болгария"
                                  << "380"
                                  << "1234"
                                  << "56789"
                                  << "3801234567898";
    QTest::newRow("EAN-8 internal") << "EAN-8"
                                    << "*Kод для внутреннего пользования"
                                    << "0"
                                    << "1234"
                                    << "56"
                                    << "01234565";
    QTest::newRow("EAN-8 Россия") << "EAN-8"
                                  << "Россия"
                                  << "46"
                                  << "123"
                                  << "56"
                                  << "46123565";
    QTest::newRow("EAN-8 Украина") << "EAN-8"
                                   << "Украина"
                                   << "482"
                                   << "12"
                                   << "34"
                                   << "48212342";
}

void TestBarcodesWindow::generate() {
    QFETCH(QString, type);
    QFETCH(QString, range);
    QFETCH(QString, prefix);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(QString, code);

    BarcodesFixture f;
    gui::choose(f.combo("Combo1"), type);
    f.generate(range, prefix, maker, product);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.edit("Text6")->text(), code);
    QCOMPARE(f.child<BarcodePicture>("Picture3")->image(),
             barcodes::RenderBarCode(drawing(type, code)));
    QVERIFY(f.button("XPButton1")->isEnabled());
    QCOMPARE(f.printOffers, 1);
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(), barcodes::BlankPicture());
}

void TestBarcodesWindow::threeDigitPrefixCutsMaker() {
    BarcodesFixture f;
    gui::click(f.button("TabButton(1)"));
    gui::typeInto(f.edit("Text4"), "12345");
    // Clicked straight to: stepping there with the arrow keys passes ranges of four-digit
    // prefixes (9790, 9625), which leave three digits for the maker.
    gui::clickEntry(f.combo("Combo3"), "Болгария");
    QCOMPARE(items(f.combo("Combo4")), QStringList({"380"}));
    QCOMPARE(f.label("Label13")->text(), QStringLiteral("( 4 цифр )"));
    QCOMPARE(f.edit("Text4")->maxLength(), 4);
    QCOMPARE(f.edit("Text4")->text(), QStringLiteral("1234"));
    gui::clickEntry(f.combo("Combo3"), "США");
    QCOMPARE(items(f.combo("Combo4")).size(), 11);
    QCOMPARE(f.combo("Combo4")->currentText(), QStringLiteral("00"));
    QCOMPARE(f.label("Label13")->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f.edit("Text4")->text(), QStringLiteral("1234"));
}

void TestBarcodesWindow::productCutUnderEan8NotRestored() {
    BarcodesFixture f;
    gui::click(f.button("TabButton(1)"));
    gui::typeInto(f.edit("Text5"), "67890");
    gui::choose(f.combo("Combo1"), "EAN-8");
    QCOMPARE(f.edit("Text5")->text(), QStringLiteral("67"));
    QCOMPARE(f.label("Label14")->text(), QStringLiteral("( 2 цифр )"));
    QCOMPARE(f.combo("Combo4")->currentText(), QStringLiteral("0"));
    QCOMPARE(f.label("Label13")->text(), QStringLiteral("( 4 цифр )"));
    QVERIFY(f.child("Picture1(1)")->isVisible()); // the generation page stays open
    gui::choose(f.combo("Combo1"), "EAN-13");
    QCOMPARE(f.edit("Text5")->maxLength(), 5);
    QCOMPARE(f.edit("Text5")->text(), QStringLiteral("67"));
    QCOMPARE(f.label("Label14")->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f.combo("Combo4")->currentText(), QStringLiteral("20"));
}

void TestBarcodesWindow::typeChangeKeepsRange() {
    BarcodesFixture f;
    gui::click(f.button("TabButton(1)"));
    gui::choose(f.combo("Combo3"), "США");
    gui::choose(f.combo("Combo4"), "07");
    gui::choose(f.combo("Combo1"), "EAN-8");
    QCOMPARE(f.combo("Combo3")->currentText(), QStringLiteral("США"));
    // GS1 US's GTIN-8 prefixes: 100-139.
    QCOMPARE(items(f.combo("Combo4")), QStringList({"10", "11", "12", "13"}));
    QCOMPARE(f.combo("Combo4")->currentText(), QStringLiteral("10"));
    QCOMPARE(f.label("Label13")->text(), QStringLiteral("( 3 цифр )"));
    // ISBN never has 8 digits: under EAN-8 it is not offered, and the first range is chosen.
    gui::choose(f.combo("Combo1"), "EAN-13");
    gui::choose(f.combo("Combo3"), "ISBN - Книжная продукция");
    gui::choose(f.combo("Combo1"), "EAN-8");
    QCOMPARE(f.combo("Combo3")->findText(QStringLiteral("ISBN - Книжная продукция")), -1);
    QCOMPARE(f.combo("Combo3")->currentText(), QStringLiteral("*Kод для внутреннего пользования"));
    QCOMPARE(items(f.combo("Combo4")), QStringList({"0", "2"}));
    QCOMPARE(f.label("Label13")->text(), QStringLiteral("( 4 цифр )"));
    gui::choose(f.combo("Combo1"), "EAN-13");
    QCOMPARE(f.combo("Combo3")->currentText(), QStringLiteral("*Kод для внутреннего пользования"));
    QCOMPARE(f.combo("Combo3")->count(), 137);
}

void TestBarcodesWindow::generationMessages_data() {
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("message");
    const QString makerMsg =
        QStringLiteral("Введите в поле ''Код компании-производителя'' код из 5 "
                       "цифр, не содержащий пробелов и букв!");
    const QString productMsg = QStringLiteral(
        "Введите в поле ''Код продукта'' код из 5 цифр, не содержащий пробелов и букв!");
    QTest::newRow("empty maker") << ""
                                 << "67890" << makerMsg;
    QTest::newRow("maker letter") << "1234a"
                                  << "67890" << makerMsg;
    QTest::newRow("maker short") << "1234"
                                 << "67890" << makerMsg;
    QTest::newRow("maker space") << "12 45"
                                 << "67890" << makerMsg;
    QTest::newRow("both wrong: maker first") << ""
                                             << "" << makerMsg;
    QTest::newRow("empty product") << "12345"
                                   << "" << productMsg;
    QTest::newRow("product letter") << "12345"
                                    << "6789x" << productMsg;
}

void TestBarcodesWindow::generationMessages() {
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(QString, message);
    BarcodesFixture f;
    f.generate("*Kод для внутреннего пользования", "20", maker, product);
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, message);
    QCOMPARE(f.messages[0].title, QStringLiteral("Ошибка ввода"));
    QCOMPARE(f.messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(f.edit("Text6")->text(), QString());
    QVERIFY(!f.button("XPButton1")->isEnabled());
    QCOMPARE(f.printOffers, 0);
    QCOMPARE(f.child<BarcodePicture>("Picture3")->image(), barcodes::BlankPicture());
}

// A code typed or pasted as it is printed under the bars: its digits are kept and decoded.
void TestBarcodesWindow::codeAsPrinted_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("country");
    QTest::newRow("groups typed") << "EAN-13"
                                  << "4 601234 567893" << false << "4601234567893"
                                  << "Россия (46)";
    QTest::newRow("groups pasted") << "EAN-13"
                                   << "4 601234 567893" << true << "4601234567893"
                                   << "Россия (46)";
    QTest::newRow("hyphen pasted") << "EAN-8"
                                   << "4006-3812" << true << "40063812"
                                   << "Германия (40)";
    QTest::newRow("hyphen typed") << "EAN-8"
                                  << "4006-3812" << false << "40063812"
                                  << "Германия (40)";
    QTest::newRow("no-break spaces pasted")
        << "EAN-13" << QStringLiteral("4\u00a0601234\u00a0567893") << true << "4601234567893"
        << "Россия (46)";
    QTest::newRow("tab and blanks around pasted") << "EAN-13"
                                                  << "\t4 601234 567893 " << true << "4601234567893"
                                                  << "Россия (46)";
    // More digits than the type has: what does not fit is dropped, as the field always did.
    QTest::newRow("too many digits pasted") << "EAN-13"
                                            << "4601234567893 12" << true << "4601234567893"
                                            << "Россия (46)";
}

void TestBarcodesWindow::codeAsPrinted() {
    QFETCH(QString, type);
    QFETCH(QString, given);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, country);
    BarcodesFixture f;
    gui::choose(f.combo("Combo1"), type);
    QLineEdit* field = f.edit("Text1");
    if (pasted) {
        QGuiApplication::clipboard()->setText(given);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        gui::typeInto(field, given);
    }
    QCOMPARE(field->text(), kept);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.label("Label3(0)")->text(), country);
    QCOMPARE(f.label("Label3(3)")->text(), Genuine);
}

// Eight digits that fail as an EAN-8 but are a genuine UPC-E: judged as the UPC-A they stand
// for, never counterfeit; the page says what they stand for under the verdict.
void TestBarcodesWindow::upcETyped_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("04963406, a drinks can")
        << "04963406" << QStringList{NotSupported, NotSupported, "00634", Genuine}
        << "UPC-E 04963406 = UPC-A 049000006346"
        << "049000006346";
    QTest::newRow("EN 797 3 (d)") << "09847531"
                                  << QStringList{NotSupported, NotSupported, "00075", Genuine}
                                  << "UPC-E 09847531 = UPC-A 098400000751"
                                  << "098400000751";
    QTest::newRow("neither EAN-8 nor UPC-E")
        << "04963405"
        << QStringList{"*Kод для внутреннего пользования (0)", "4963", "40", "Поддельный"}
        << "Контрольная цифра не сходится ни как у EAN-8, ни как у UPC-E"
        << "";
    QTest::newRow("a genuine EAN-8 has no note")
        << "46012340" << QStringList{"Россия (46)", "012", "34", Genuine} << ""
        << "";
}

void TestBarcodesWindow::upcETyped() {
    QFETCH(QString, code);
    QFETCH(QStringList, results);
    QFETCH(QString, note);
    QFETCH(QString, drawn);
    BarcodesFixture f;
    f.decode("EAN-8", code);
    QVERIFY(f.messages.empty());
    QStringList shown;
    for (int k = 0; k < 4; ++k)
        shown << f.label(QStringLiteral("Label3(%1)").arg(k))->text();
    QCOMPARE(shown, results);
    QCOMPARE(f.label("Label3(4)")->text(), note);
    QCOMPARE(textColor(f.label("Label3(4)")),
             results[3] == Genuine ? toQColor(syscolor::ButtonText) : QColor(192, 0, 0));
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(),
             barcodes::RenderBarCode(drawn.isEmpty() ? drawing("EAN-8", code + u' ')
                                                     : drawing("UPC-12", drawn + u' ')));
    // The next code clears the note.
    f.decode("EAN-13", QStringLiteral("4601234567893"));
    QCOMPARE(f.label("Label3(4)")->text(), QString());
}

// As a maximum length does: a digit typed anywhere into a full field is not taken, and no
// digit already there is lost.
void TestBarcodesWindow::fullFieldTakesNoMore() {
    BarcodesFixture f;
    QLineEdit* field = f.edit("Text1");
    gui::typeInto(field, "4601234567893");
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, "9");
    QCOMPARE(field->text(), QStringLiteral("4601234567893"));
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClicks(field, " 9");
    QCOMPARE(field->text(), QStringLiteral("4601234567893"));
    // A digit replacing a chosen one is taken.
    field->setSelection(0, 1);
    QTest::keyClicks(field, "5");
    QCOMPARE(field->text(), QStringLiteral("5601234567893"));
}

QTEST_MAIN(TestBarcodesWindow)
#include "test_barcodes_window.moc"
