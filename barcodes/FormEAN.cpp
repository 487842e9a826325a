#include "barcodes/FormEAN.h"

#include "barcodes/BarcodePicture.h"
#include "barcodes/BmpExport.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Compose.h"
#include "barcodes/Decode.h"
#include "barcodes/DrawBarCode.h"
#include "barcodes/PrefixTable.h"
#include "controls/Geometry.h"
#include "controls/MessageBox.h"
#include "controls/SunkenFrame.h"
#include "controls/SvgPicture.h"
#include "controls/TabStrip.h"
#include "controls/XPButton.h"
#include "printing/PrintSurface.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <algorithm>

using namespace barcodes;

namespace {

const OleColor DarkBlue = rgbValue(0, 0, 192);
const OleColor DarkRed = rgbValue(192, 0, 0);

void makeBold(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

XPButton* saveButton(QWidget* parent, const QString& name, int l, int t) {
    auto* b = placeControl<XPButton>(parent, name, l, t, 1875, 375);
    b->setCaption(QStringLiteral("Сохранить как BMP"));
    b->setPicture(
        svgPicture(QStringLiteral(":/barcodes/save.svg"), {16, 16}, b->devicePixelRatioF()));
    b->setPictureAlignH(XPButton::AlignLeft);
    b->setTextAlignH(XPButton::AlignRight);
    b->setDrawNoHoverThinLine(true);
    b->setEnabled(false);
    return b;
}

} // namespace

FormEAN::FormEAN(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormEAN"));
    resize(twips::size(7125, 5865));
    m_label3Color.fill(syscolor::ButtonText);
    createFrame();
    createDecodingPage();
    createGenerationPage();
    setupPictureInput();
}

void FormEAN::createFrame() {
    m_tabs = new TabStrip(this, 0, 7830);
    m_tabs->addTab(QStringLiteral("Расшифровка кода"), {60, 60, 1950, 375}, {120, 600, 6870, 5175});
    m_tabs->addTab(QStringLiteral("Генерирование кода"), {1995, 60, 1980, 375},
                   {120, 555, 6885, 5100});

    Picture4 = placeControl<QWidget>(this, QStringLiteral("Picture4"), 3900, 0, 3105, 405);
    Label4 = placeLabel(Picture4, QStringLiteral("Label4"), QStringLiteral("Тип штрих-кода:"), 195,
                        135, 1530, 240);
    Combo1 = placeControl<QComboBox>(Picture4, QStringLiteral("Combo1"), 1545, 75, 1080, 315);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    List1 = placeControl<QListWidget>(this, QStringLiteral("List1"), 8880, 135, 1530, 255);
    List1->hide();
}

void FormEAN::createDecodingPage() {
    QWidget* page = m_tabs->page(0);
    Label1 = placeLabel(page, QStringLiteral("Label1"),
                        QStringLiteral("Введите 13 цифр кода EAN-13:"), 90, 120, 2550, 240);
    Text1 = placeControl<QLineEdit>(page, QStringLiteral("Text1"), 2520, 75, 1815, 315);
    makeBold(Text1);
    connect(Text1, &QLineEdit::textChanged, this, [this] { limitText1(m_text1Max); });
    Text1->installEventFilter(this);
    Combo2 = placeControl<QComboBox>(page, QStringLiteral("Combo2"), 4380, 75, 585, 315);
    makeBold(Combo2);
    Combo2->installEventFilter(this);
    Command1 = placeControl<XPButton>(page, QStringLiteral("Command1"), 5070, 60, 1695, 345);
    Command1->setCaption(QStringLiteral("Расшифровать"));
    Command1->setDrawNoHoverThinLine(true);
    connect(Command1, &XPButton::Click, this, [this] { Command1_Click(); });

    Text2 = placeSunkenFrame(page, QStringLiteral("Text2"), 75, 585, 3765, 1920);
    Picture2 = placeControl<BarcodePicture>(page, QStringLiteral("Picture2"), 105, 615, 3705, 1860);
    XPButton2 = saveButton(page, QStringLiteral("XPButton2"), 4890, 2130);
    connect(XPButton2, &XPButton::MouseDown, this, [this] { XPButton2_MouseDown(); });

    const QStringList captions{QStringLiteral("Страна-производитель:"),
                               QStringLiteral("Код компании-производителя:"),
                               QStringLiteral("Код товара:"), QStringLiteral("Подлинность кода:")};
    const int top[4] = {2715, 3135, 3540, 3960};
    for (int k = 0; k < 4; ++k) {
        Label2[size_t(k)] = placeLabel(page, QStringLiteral("Label2(%1)").arg(k), captions[k], 120,
                                       top[k], k == 0 ? 1905 : 2490, 285);
        Label3[size_t(k)] = placeLabel(page, QStringLiteral("Label3(%1)").arg(k), QString(), 2775,
                                       top[k], 4095, k == 0 ? 495 : 300);
    }
    Label3[0]->setWordWrap(true);

    Image1 = placeSvgImage(page, QStringLiteral("Image1"), QStringLiteral(":/barcodes/bulb.svg"),
                           15, 4575, 480, 480);
    Label5 =
        placeLabel(page, QStringLiteral("Label5"),
                   QString(26, u' ') + QStringLiteral("в настоящей версии программы для кода UPC  "
                                                      "доступна только проверка подлинности"),
                   570, 4620, 6135, 450);
    Label5->setWordWrap(true);
    // 1155 twips wide, not 1110: bold Tahoma's "Примечание:" is 77 pixels here, and the note's
    // 26 leading blanks leave 78 for it.
    Label7 = placeBoldLabel(page, QStringLiteral("Label7"), QStringLiteral("Примечание:"), 570,
                            4620, 1155, 210);
}

void FormEAN::createGenerationPage() {
    QWidget* page = m_tabs->page(1);
    Label9 =
        placeLabel(page, QStringLiteral("Label9"), QStringLiteral("Диапазон:"), 75, 165, 1005, 255);
    Combo3 = placeControl<QComboBox>(page, QStringLiteral("Combo3"), 2580, 120, 3960, 315);
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    Label12 = placeLabel(page, QStringLiteral("Label12"),
                         QStringLiteral("Префикс в данном диапазоне:"), 90, 600, 2505, 255);
    Combo4 = placeControl<QComboBox>(page, QStringLiteral("Combo4"), 2580, 540, 1275, 315);
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    Label10 = placeLabel(page, QStringLiteral("Label10"),
                         QStringLiteral("Код компании-производителя:"), 105, 1020, 2445, 255);
    Text4 = placeControl<QLineEdit>(page, QStringLiteral("Text4"), 2580, 960, 1260, 345);
    Label13 = placeLabel(page, QStringLiteral("Label13"), QStringLiteral("( 5 цифр )"), 3900, 1005,
                         1800, 270);
    Label15 = placeLabel(page, QStringLiteral("Label15"), QStringLiteral("Код продукта:"), 105,
                         1455, 2445, 255);
    Text5 = placeControl<QLineEdit>(page, QStringLiteral("Text5"), 2580, 1410, 1260, 345);
    Text5->setMaxLength(5);
    Label14 = placeLabel(page, QStringLiteral("Label14"), QStringLiteral("( 5 цифр )"), 3900, 1455,
                         1800, 270);

    Text3 = placeSunkenFrame(page, QStringLiteral("Text3"), 75, 1890, 3765, 1920);
    Picture3 =
        placeControl<BarcodePicture>(page, QStringLiteral("Picture3"), 105, 1920, 3705, 1860);
    Command2 = placeControl<XPButton>(page, QStringLiteral("Command2"), 4590, 2475, 1890, 375);
    Command2->setCaption(QStringLiteral("Генерировать"));
    Command2->setDrawNoHoverThinLine(true);
    connect(Command2, &XPButton::Click, this, [this] { Command2_Click(); });
    Label16 =
        placeLabel(page, QStringLiteral("Label16"), QStringLiteral("Код:"), 4095, 2985, 570, 210);
    Text6 = placeControl<QLineEdit>(page, QStringLiteral("Text6"), 4590, 2940, 1890, 345);
    Text6->setReadOnly(true);
    makeBold(Text6);
    XPButton1 = saveButton(page, QStringLiteral("XPButton1"), 4605, 3420);
    connect(XPButton1, &XPButton::MouseDown, this, [this] { XPButton1_MouseDown(); });

    Image2 = placeSvgImage(page, QStringLiteral("Image2"),
                           QStringLiteral(":/barcodes/bulb_warning.svg"), -15, 4365, 480, 480);
    Label8 =
        placeLabel(page, QStringLiteral("Label8"),
                   QString(43, u' ') +
                       QStringLiteral("Выбрав диапазон \"Код для внутреннего пользования\", Вы "
                                      "можете легально генерировать штрих-коды для "
                                      "внутримагазинной маркировки. "),
                   540, 4050, 6240, 630);
    Label8->setWordWrap(true);
    Label11 = placeLabel(
        page, QStringLiteral("Label11"),
        QString(22, u' ') + QStringLiteral("Штрих-коды остальных диапазонов с префиксами "
                                           "стран-производителей представлены в программе  в "
                                           "ознакомительных целях. Вы не можете их использовать! "),
        540, 4440, 6090, 615);
    Label11->setWordWrap(true);
    setTextColor(Label11, DarkRed);
    Label6 = placeBoldLabel(page, QStringLiteral("Label6"), QStringLiteral("Важное примечание:"),
                            540, 4050, 1905, 210);
    setTextColor(Label6, DarkRed);
}

void FormEAN::loadContent() {
    Combo1->addItems({TypeName(Ean13), TypeName(Ean8), TypeName(Upc12)});
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    Combo2->addItems({QStringLiteral(" "), QStringLiteral(">")});
    Combo2->setCurrentIndex(0);
    rebuildBaza();
    ZapolnCombo3();
}

int FormEAN::selectedType() const {
    return Combo1->currentIndex();
}

void FormEAN::rebuildBaza() {
    m_baza = Baza(selectedType());
    List1->clear();
    List1->addItems(m_baza);
}

void FormEAN::limitText1(int count) {
    m_text1Max = count;
    // Like the classic MaxLength: typing stops at the limit, text already there stays.
    const int limit = count > 0 ? count : 32767;
    Text1->setMaxLength(std::max(limit, int(Text1->text().size())));
}

void FormEAN::Combo1_Click() {
    const int type = selectedType();
    rebuildBaza();
    limitText1(SetTextMax(type));

    const bool generation = type != Upc12;
    if (!generation) {
        m_tabs->button(1)->hide();
        m_tabs->setCurrent(0);
    } else {
        m_tabs->button(1)->show();
    }

    Label1->setText(QStringLiteral("Введите ") + QString::number(m_text1Max) +
                    QStringLiteral(" цифр кода ") + TypeName(type) + u':');

    Text5->setMaxLength(ProductLength(type)); // also cuts the text to that length
    Label14->setText(QStringLiteral("( ") + QString::number(Text5->maxLength()) +
                     QStringLiteral(" цифр )"));

    Combo3_Click();
    Combo4_Click();
}

void FormEAN::setResult(int index, const QString& text, OleColor color) {
    Label3[size_t(index)]->setText(text);
    m_label3Color[size_t(index)] = color;
    setTextColor(Label3[size_t(index)], color);
}

void FormEAN::Command1_Click() {
    const int type = selectedType();
    limitText1(SetTextMax(type));
    const DecodeResult result = Decode(type, Text1->text(), Combo2->currentIndex() == 1, m_baza);
    if (!result.valid) {
        msgbox::show(DecodeInputMessage(result.digits), msgbox::Buttons::Ok,
                     msgbox::Icon::Exclamation, InputErrorTitle, this);
        return;
    }

    Picture2->draw(result.code + Combo2->currentText(), TypeName(type));

    const OleColor grey = fromQColor(palette().color(QPalette::Disabled, QPalette::WindowText));
    const QString texts[3] = {result.country, result.maker, result.product};
    for (int k = 0; k < 3; ++k)
        setResult(k, texts[k], texts[k] == TextNotSupported ? grey : syscolor::ButtonText);
    setResult(3, result.verdict, result.genuine ? DarkBlue : DarkRed);

    enablePrint();
    XPButton2->setEnabled(true);
}

void FormEAN::ZapolnCombo3() {
    Combo3->clear();
    // Only the name is shown; the whole entry (name, 100 spaces, row number) rides along.
    for (const QString& entry : RangeEntries(m_baza))
        Combo3->addItem(core::trimBlanks(entry.left(entry.size() - 4)), entry);
    Combo3->setCurrentIndex(0);
    Combo3_Click();
}

void FormEAN::Combo3_Click() {
    const int row = RangeRow(Combo3->currentData().toString());
    ZapolnPrefix(row);
    m_tabs->page(1)->update();
}

void FormEAN::ZapolnPrefix(int row) {
    Combo4->clear();
    Combo4->addItems(RangePrefixes(m_baza, row));
    Combo4->setCurrentIndex(0);
    Combo4_Click();
}

void FormEAN::Combo4_Click() {
    const int makerLength = MakerLength(selectedType(), Combo4->currentText());
    Text4->setMaxLength(makerLength); // also cuts the text to that length
    Label13->setText(QStringLiteral("( ") + QString::number(makerLength) +
                     QStringLiteral(" цифр )"));
}

void FormEAN::Command2_Click() {
    const int type = selectedType();
    const ComposeResult result = Compose(type, Combo4->currentText(), Text4->text(), Text5->text());
    if (!result.ok()) {
        msgbox::show(ComposeInputMessage(result.error, result.length), msgbox::Buttons::Ok,
                     msgbox::Icon::Exclamation, InputErrorTitle, this);
        return;
    }
    Text6->setText(result.code);
    Picture3->draw(result.code, TypeName(type));

    enablePrint();
    XPButton1->setEnabled(true);
}

void FormEAN::XPButton1_MouseDown() {
    SavePicture(window(), Text6->text(), Picture3->image());
}

void FormEAN::XPButton2_MouseDown() {
    SavePicture(window(), Text1->text(), Picture2->image());
}

bool FormEAN::eventFilter(QObject* watched, QEvent* event) {
    if (pictureEvent(watched, event))
        return true;
    if (pictureEvent(watched, event))
        return true;
    if ((watched == Text1 || watched == Combo2) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
    }
    return SectionWindow::eventFilter(watched, event);
}

void FormEAN::ToPrinter(printing::PrintSurface& printer) {
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
    printer.setForeColor(0);

    constexpr double Left = 300;
    constexpr double Right = 3600;
    printer.setCurrentX(Left);
    printer.Print(Label4->text(), false);
    printer.setCurrentX(Right);
    printer.Print(Combo1->currentText() + QStringLiteral("\r\n"));

    printer.setCurrentX(Left);
    printer.Print(QStringLiteral("Штрих-код:"), false);
    const bool decoding = !m_tabs->page(0)->isHidden();
    const BarcodePicture* picture = decoding ? Picture2 : Picture3;
    // Printed from a finer rendering of the same drawing, so the digits stay sharp on paper.
    printer.PaintPicture(picture->render(4), Right - 200, printer.CurrentY(),
                         PictureWidthTwips / 1.2, PictureHeightTwips / 1.2);
    if (!decoding)
        return;

    printer.Print(QStringLiteral("\r\n\r\n\r\n\r\n\r\n"));
    for (int k = 0; k < 4; ++k) {
        printer.setCurrentX(Left);
        printer.Print(Label2[size_t(k)]->text(), false);
        printer.setCurrentX(Right);
        if (k < 3) {
            printer.Print(Label3[size_t(k)]->text() + QStringLiteral("\r\n"));
        } else {
            printer.setForeColor(TranslateColor(m_label3Color[3]));
            printer.Print(Label3[3]->text());
        }
    }
}
