#include "FormDriver.h"
#include "barcodes/BarcodePicture.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/DrawBarCode.h"
#include "controls/Twips.h"

#include <QAbstractItemView>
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

// Opens the drop-down list and clicks the entry, even the one already selected.
void clickEntry(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable("no entry " + text));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect r = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->isVisible());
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
};

void TestBarcodesWindow::stateAfterLoad() {
    LoadedForm f;
    QCOMPARE(f->objectName(), QStringLiteral("FormEAN"));
    QCOMPARE(f->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(items(f->Combo1), QStringList({"EAN-13", "EAN-8", "UPC-12"}));
    QCOMPARE(f->Combo1->currentText(), QStringLiteral("EAN-13"));
    QCOMPARE(items(f->Combo2), QStringList({" ", ">"}));
    QCOMPARE(f->Combo2->currentIndex(), 0);
    QCOMPARE(f->Label1->text(), QStringLiteral("Введите 13 цифр кода EAN-13:"));
    QCOMPARE(f->Text1->maxLength(), 13);
    QVERIFY(f->TabButton[0]->IsPressed());
    QVERIFY(!f->TabButton[1]->IsPressed());
    QVERIFY(f->TabButton[1]->isVisible());
    QVERIFY(f->Picture1[0]->isVisible());
    QVERIFY(!f->Picture1[1]->isVisible());
    QVERIFY(!f->XPButton1->isEnabled());
    QVERIFY(!f->XPButton2->isEnabled());
    QCOMPARE(f.printEnabled, 0);
    for (QLabel* l : f->Label3)
        QCOMPARE(l->text(), QString());
    QCOMPARE(f->List1->count(), 97);
    QVERIFY(!f->List1->isVisibleTo(f.form.get()));

    QCOMPARE(f->Combo3->currentText(), QStringLiteral("*Kод для внутреннего пользования"));
    QCOMPARE(items(f->Combo4),
             QStringList({"20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}));
    QCOMPARE(f->Combo4->currentText(), QStringLiteral("20"));
    QCOMPARE(f->Text4->maxLength(), 5);
    QCOMPARE(f->Text5->maxLength(), 5);
    QCOMPARE(f->Label13->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f->Label14->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f->Text6->text(), QString());
    QCOMPARE(f->Picture3->image(), barcodes::BlankPicture());
    QCOMPARE(f->Picture2->image().size(), QSize(247, 124));
}

void TestBarcodesWindow::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twipsRect");
    QTest::newRow("TabButton(1)") << "TabButton(1)"
                                  << "FormEAN" << QRect(1995, 60, 1980, 375);
    QTest::newRow("Combo1") << "Combo1"
                            << "Picture4" << QRect(1545, 75, 1080, 315);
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
}

void TestBarcodesWindow::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twipsRect);
    LoadedForm f;
    auto* w = f->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(),
             twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
}

void TestBarcodesWindow::rangeListOrder() {
    LoadedForm f;
    const QStringList names = items(f->Combo3);
    QCOMPARE(names.size(), 97);
    QCOMPARE(names.mid(0, 5),
             QStringList({"*Kод для внутреннего пользования", "ISBN - Книжная продукция",
                          "Австралия", "Австрия", "Азербайджан"}));
    QCOMPARE(names.mid(94), QStringList({"Ю.А.Р.", "Югославия", "Япония"}));
}

void TestBarcodesWindow::twelveDigitsUnderEan13KeepResults() {
    LoadedForm f;
    decodeCode(*f, "EAN-13", "4601234567893");
    const QImage before = f->Picture2->image();
    decodeCode(*f, "EAN-13", "460123456789");
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, codeMessage(13));
    QCOMPARE(f.messages[0].title, QStringLiteral("Ошибка ввода"));
    QCOMPARE(f.messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(f.messages[0].buttons, msgbox::Buttons::Ok);
    QCOMPARE(f->Label3[0]->text(), QStringLiteral("Россия (46)"));
    QCOMPARE(f->Label3[3]->text(), Genuine);
    QCOMPARE(f->Picture2->image(), before);
}

void TestBarcodesWindow::upcHidesGenerationTab() {
    LoadedForm f;
    press(f->TabButton[1]);
    QVERIFY(f->Picture1[1]->isVisible());
    QVERIFY(!f->Picture1[0]->isVisible());
    QVERIFY(f->TabButton[1]->IsPressed());

    choose(f->Combo1, "UPC-12");
    QVERIFY(!f->TabButton[1]->isVisible());
    QVERIFY(f->Picture1[0]->isVisible());
    QVERIFY(!f->Picture1[1]->isVisible());
    QVERIFY(f->TabButton[0]->IsPressed());
    QCOMPARE(f->Label1->text(), QStringLiteral("Введите 12 цифр кода UPC-12:"));
    QCOMPARE(f->Text1->maxLength(), 12);

    clickEntry(f->Combo1, "UPC-12"); // the same type once more
    QCOMPARE(f->Combo1->currentText(), QStringLiteral("UPC-12"));
    QVERIFY(!f->TabButton[1]->isVisible());
    QVERIFY(f->Picture1[0]->isVisible());

    clickEntry(f->Combo1, "EAN-8");
    QVERIFY(f->TabButton[1]->isVisible());
    QVERIFY(f->Picture1[0]->isVisible());
    QVERIFY(f->TabButton[0]->IsPressed());
    QCOMPARE(f->Label1->text(), QStringLiteral("Введите 8 цифр кода EAN-8:"));
}

void TestBarcodesWindow::longFieldUnderEan8() {
    LoadedForm f;
    typeInto(f->Text1, "4601234567893");
    choose(f->Combo1, "EAN-8");
    QCOMPARE(f->Text1->text(), QStringLiteral("4601234567893"));
    QTest::keyClick(f->Text1, Qt::Key_End);
    QTest::keyClicks(f->Text1, "5");
    QCOMPARE(f->Text1->text().size(), 13); // no typing past the limit
    click(f->Command1);
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, codeMessage(8));
    // Deleting is still possible, and typing stops at the new limit.
    typeInto(f->Text1, "460123401");
    QCOMPARE(f->Text1->text(), QStringLiteral("46012340"));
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
                                       << "4701234567891" << true << "Нет сведений"
                                       << "Нет сведений"
                                       << "56789"
                                       << "Поддельный";
    QTest::newRow("США 00") << "EAN-13"
                            << "0012345678905" << false << "США, Канада (00)"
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
    QTest::newRow("EAN-8 США") << "EAN-8"
                               << "01234565" << false << "США, Канада (01)"
                               << "234"
                               << "56" << Genuine;
    QTest::newRow("EAN-8 Россия") << "EAN-8"
                                  << "46012340" << true << "Россия (46)" + Licence << "012"
                                  << "34" << Genuine;
    QTest::newRow("EAN-8 00") << "EAN-8"
                              << "00123457" << false << "Нет сведений"
                              << "Нет сведений"
                              << "45" << Genuine;
}

void TestBarcodesWindow::decode() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(bool, mark);
    QFETCH(QString, country);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(QString, verdict);

    LoadedForm f;
    decodeCode(*f, type, code, mark);
    QVERIFY(f.messages.empty());
    QCOMPARE(f->Label3[0]->text(), country);
    QCOMPARE(f->Label3[1]->text(), maker);
    QCOMPARE(f->Label3[2]->text(), product);
    QCOMPARE(f->Label3[3]->text(), verdict);

    const QColor grey = f->palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor buttonText = toQColor(syscolor::ButtonText);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(textColor(f->Label3[k]), f->Label3[k]->text() == NotSupported ? grey : buttonText);
    QCOMPARE(textColor(f->Label3[3]), verdict == Genuine ? QColor(0, 0, 192) : QColor(192, 0, 0));

    const QString shown = barcodes::TrimSpaces(code) + (mark ? ">" : " ");
    QCOMPARE(f->Picture2->image(), barcodes::RenderBarCode(shown, type));
    QVERIFY(f->XPButton2->isEnabled());
    QCOMPARE(f.printEnabled, 1);
}

void TestBarcodesWindow::spacesAroundCodeAreIgnored() {
    LoadedForm f;
    typeInto(f->Text1, " 012345678905");
    choose(f->Combo1, "UPC-12");
    click(f->Command1);
    QVERIFY(f.messages.empty());
    QCOMPARE(f->Label3[2]->text(), QStringLiteral("67890"));
    QCOMPARE(f->Label3[3]->text(), Genuine);
    QCOMPARE(f->Picture2->image(), barcodes::RenderBarCode("012345678905 ", "UPC-12"));
}

void TestBarcodesWindow::enterDecodes_data() {
    QTest::addColumn<bool>("inMarkList");
    QTest::newRow("code field") << false;
    QTest::newRow("mark list") << true;
}

void TestBarcodesWindow::enterDecodes() {
    QFETCH(bool, inMarkList);
    LoadedForm f;
    typeInto(f->Text1, "4601234567893");
    choose(f->Combo2, ">");
    QWidget* target = inMarkList ? static_cast<QWidget*>(f->Combo2) : f->Text1;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(f->Label3[0]->text(), "Россия (46)" + Licence);
    QCOMPARE(f->Label3[3]->text(), Genuine);
    QVERIFY(f->XPButton2->isEnabled());
    QCOMPARE(f.printEnabled, 1);
    QVERIFY(f.messages.empty());
}

void TestBarcodesWindow::buttonsStayEnabledAfterFailedDecode() {
    LoadedForm f;
    decodeCode(*f, "EAN-13", "4601234567893");
    decodeCode(*f, "EAN-13", "46012345678a3");
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, codeMessage(13));
    QVERIFY(f->XPButton2->isEnabled());
    QCOMPARE(f.printEnabled, 1);
    decodeCode(*f, "UPC-12", "0123 5678905");
    QCOMPARE(f.messages.size(), size_t(2));
    QCOMPARE(f.messages[1].text, codeMessage(12));
    QVERIFY(f->XPButton2->isEnabled());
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
    QTest::newRow("США 05") << "EAN-13"
                            << "США, Канада"
                            << "05"
                            << "12345"
                            << "67890"
                            << "0512345678900";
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

    LoadedForm f;
    choose(f->Combo1, type);
    generateCode(*f, range, prefix, maker, product);
    QVERIFY(f.messages.empty());
    QCOMPARE(f->Text6->text(), code);
    QCOMPARE(f->Picture3->image(), barcodes::RenderBarCode(code, type));
    QVERIFY(f->XPButton1->isEnabled());
    QCOMPARE(f.printEnabled, 1);
    QCOMPARE(f->Picture2->image(), barcodes::BlankPicture());
}

void TestBarcodesWindow::threeDigitPrefixCutsMaker() {
    LoadedForm f;
    press(f->TabButton[1]);
    typeInto(f->Text4, "12345");
    choose(f->Combo3, "Болгария");
    QCOMPARE(items(f->Combo4), QStringList({"380"}));
    QCOMPARE(f->Label13->text(), QStringLiteral("( 4 цифр )"));
    QCOMPARE(f->Text4->maxLength(), 4);
    QCOMPARE(f->Text4->text(), QStringLiteral("1234"));
    choose(f->Combo3, "США, Канада");
    QCOMPARE(items(f->Combo4).size(), 14);
    QCOMPARE(f->Combo4->currentText(), QStringLiteral("00"));
    QCOMPARE(f->Label13->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f->Text4->text(), QStringLiteral("1234"));
}

void TestBarcodesWindow::productCutUnderEan8NotRestored() {
    LoadedForm f;
    press(f->TabButton[1]);
    typeInto(f->Text5, "67890");
    choose(f->Combo1, "EAN-8");
    QCOMPARE(f->Text5->text(), QStringLiteral("67"));
    QCOMPARE(f->Label14->text(), QStringLiteral("( 2 цифр )"));
    QCOMPARE(f->Combo4->currentText(), QStringLiteral("0"));
    QCOMPARE(f->Label13->text(), QStringLiteral("( 4 цифр )"));
    QVERIFY(f->Picture1[1]->isVisible()); // the generation page stays open
    choose(f->Combo1, "EAN-13");
    QCOMPARE(f->Text5->maxLength(), 5);
    QCOMPARE(f->Text5->text(), QStringLiteral("67"));
    QCOMPARE(f->Label14->text(), QStringLiteral("( 5 цифр )"));
    QCOMPARE(f->Combo4->currentText(), QStringLiteral("20"));
}

void TestBarcodesWindow::typeChangeKeepsRange() {
    LoadedForm f;
    press(f->TabButton[1]);
    choose(f->Combo3, "США, Канада");
    choose(f->Combo4, "07");
    choose(f->Combo1, "EAN-8");
    QCOMPARE(f->Combo3->currentText(), QStringLiteral("США, Канада"));
    QCOMPARE(items(f->Combo4).size(), 13);
    QCOMPARE(f->Combo4->currentText(), QStringLiteral("01"));
    QCOMPARE(f->Label13->text(), QStringLiteral("( 3 цифр )"));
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
    LoadedForm f;
    generateCode(*f, "*Kод для внутреннего пользования", "20", maker, product);
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, message);
    QCOMPARE(f.messages[0].title, QStringLiteral("Ошибка ввода"));
    QCOMPARE(f.messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(f->Text6->text(), QString());
    QVERIFY(!f->XPButton1->isEnabled());
    QCOMPARE(f.printEnabled, 0);
    QCOMPARE(f->Picture3->image(), barcodes::BlankPicture());
}

QTEST_MAIN(TestBarcodesWindow)
#include "test_barcodes_window.moc"
