#include "barcodes/BarcodesWindow.h"

#include "barcodes/BarcodePicture.h"
#include "barcodes/BarcodePrintout.h"
#include "barcodes/BmpExport.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Compose.h"
#include "barcodes/Decode.h"
#include "barcodes/DrawBarCode.h"
#include "barcodes/PrefixTable.h"
#include "controls/Colors.h"
#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/MessageBox.h"
#include "controls/SunkenFrame.h"
#include "controls/SvgPicture.h"
#include "controls/TabStrip.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

using namespace barcodes;

namespace {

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

BarcodesWindow::BarcodesWindow(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormEAN"));
    resize(twips::size(7125, 5865));
    createFrame();
    createDecodingPage();
    createGenerationPage();
    setupPictureInput();
}

void BarcodesWindow::createFrame() {
    m_tabs = new TabStrip(this, 0, 7830);
    m_tabs->addTab(QStringLiteral("Расшифровка кода"), {60, 60, 1950, 375}, {120, 600, 6870, 5175});
    m_tabs->addTab(QStringLiteral("Генерирование кода"), {1995, 60, 1980, 375},
                   {120, 555, 6885, 5100});

    m_typePanel = placeControl<QWidget>(this, QStringLiteral("Picture4"), 3900, 0, 3105, 405);
    m_typeCaption = placeLabel(m_typePanel, QStringLiteral("Label4"),
                               QStringLiteral("Тип штрих-кода:"), 195, 135, 1530, 240);
    m_typeCombo =
        placeControl<QComboBox>(m_typePanel, QStringLiteral("Combo1"), 1545, 75, 1080, 315);
    m_typeCaption->setBuddy(m_typeCombo);
    connect(m_typeCombo, &QComboBox::activated, this, [this] { onTypeChosen(); });
}

void BarcodesWindow::createDecodingPage() {
    QWidget* page = m_tabs->page(0);
    m_codeCaption = placeLabel(page, QStringLiteral("Label1"),
                               QStringLiteral("Введите 13 цифр кода EAN-13:"), 90, 120, 2550, 240);
    m_codeEdit = placeControl<QLineEdit>(page, QStringLiteral("Text1"), 2520, 75, 1815, 315);
    makeBold(m_codeEdit);
    m_codeCaption->setBuddy(m_codeEdit);
    connect(m_codeEdit, &QLineEdit::textChanged, this, [this] { limitCodeLength(m_codeDigits); });
    m_codeEdit->installEventFilter(this);
    m_licenceCombo = placeControl<QComboBox>(page, QStringLiteral("Combo2"), 4380, 75, 585, 315);
    makeBold(m_licenceCombo);
    // No caption stands beside the mark; its entries are " " and ">".
    m_licenceCombo->setAccessibleName(QStringLiteral("Знак лицензии"));
    m_licenceCombo->setAccessibleDescription(
        QStringLiteral("\">\" — изготовлен по лицензии, пробел — без знака"));
    m_licenceCombo->installEventFilter(this);
    m_decodeButton = placeControl<XPButton>(page, QStringLiteral("Command1"), 5070, 60, 1695, 345);
    m_decodeButton->setCaption(QStringLiteral("Расшифровать"));
    m_decodeButton->setDrawNoHoverThinLine(true);
    connect(m_decodeButton, &XPButton::clicked, this, [this] { decode(); });

    m_decodedFrame = placeSunkenFrame(page, QStringLiteral("Text2"), 75, 585, 3765, 1920);
    m_decodedPicture =
        placeControl<BarcodePicture>(page, QStringLiteral("Picture2"), 105, 615, 3705, 1860);
    m_saveDecodedButton = saveButton(page, QStringLiteral("XPButton2"), 4890, 2130);
    connect(m_saveDecodedButton, &XPButton::clicked, this, [this] { saveDecodedPicture(); });

    const QStringList captions{QStringLiteral("Страна-производитель:"),
                               QStringLiteral("Код компании-производителя:"),
                               QStringLiteral("Код товара:"), QStringLiteral("Подлинность кода:")};
    const int top[4] = {2715, 3135, 3540, 3960};
    for (int k = 0; k < 4; ++k) {
        m_resultCaptions[size_t(k)] =
            placeLabel(page, QStringLiteral("Label2(%1)").arg(k), captions[k], 120, top[k],
                       k == 0 ? 1905 : 2490, 285);
        m_resultValues[size_t(k)] = placeLabel(page, QStringLiteral("Label3(%1)").arg(k), QString(),
                                               2775, top[k], 4095, k == 0 ? 495 : 300);
    }
    m_resultValues[0]->setWordWrap(true);

    m_noteIcon = placeSvgImage(page, QStringLiteral("Image1"),
                               QStringLiteral(":/barcodes/bulb.svg"), 15, 4575, 480, 480);
    markDecorative(m_noteIcon);
    m_noteText =
        placeLabel(page, QStringLiteral("Label5"),
                   QString(26, u' ') + QStringLiteral("в настоящей версии программы для кода UPC  "
                                                      "доступна только проверка подлинности"),
                   570, 4620, 6135, 450);
    m_noteText->setWordWrap(true);
    // 1155 twips wide, not 1110: bold Tahoma's "Примечание:" is 77 pixels here, and the note's
    // 26 leading blanks leave 78 for it.
    m_noteTitle = placeBoldLabel(page, QStringLiteral("Label7"), QStringLiteral("Примечание:"), 570,
                                 4620, 1155, 210);
}

void BarcodesWindow::createGenerationPage() {
    QWidget* page = m_tabs->page(1);
    m_rangeCaption =
        placeLabel(page, QStringLiteral("Label9"), QStringLiteral("Диапазон:"), 75, 165, 1005, 255);
    m_rangeCombo = placeControl<QComboBox>(page, QStringLiteral("Combo3"), 2580, 120, 3960, 315);
    m_rangeCaption->setBuddy(m_rangeCombo);
    connect(m_rangeCombo, &QComboBox::activated, this, [this] { onRangeChosen(); });
    m_prefixCaption = placeLabel(page, QStringLiteral("Label12"),
                                 QStringLiteral("Префикс в данном диапазоне:"), 90, 600, 2505, 255);
    m_prefixCombo = placeControl<QComboBox>(page, QStringLiteral("Combo4"), 2580, 540, 1275, 315);
    m_prefixCaption->setBuddy(m_prefixCombo);
    connect(m_prefixCombo, &QComboBox::activated, this, [this] { onPrefixChosen(); });
    m_makerCaption =
        placeLabel(page, QStringLiteral("Label10"), QStringLiteral("Код компании-производителя:"),
                   105, 1020, 2445, 255);
    m_makerEdit = placeControl<QLineEdit>(page, QStringLiteral("Text4"), 2580, 960, 1260, 345);
    m_makerCaption->setBuddy(m_makerEdit);
    m_makerDigitsLabel = placeLabel(page, QStringLiteral("Label13"), QStringLiteral("( 5 цифр )"),
                                    3900, 1005, 1800, 270);
    m_productCaption = placeLabel(page, QStringLiteral("Label15"), QStringLiteral("Код продукта:"),
                                  105, 1455, 2445, 255);
    m_productEdit = placeControl<QLineEdit>(page, QStringLiteral("Text5"), 2580, 1410, 1260, 345);
    m_productEdit->setMaxLength(5);
    m_productCaption->setBuddy(m_productEdit);
    m_productDigitsLabel = placeLabel(page, QStringLiteral("Label14"), QStringLiteral("( 5 цифр )"),
                                      3900, 1455, 1800, 270);

    m_composedFrame = placeSunkenFrame(page, QStringLiteral("Text3"), 75, 1890, 3765, 1920);
    m_composedPicture =
        placeControl<BarcodePicture>(page, QStringLiteral("Picture3"), 105, 1920, 3705, 1860);
    m_generateButton =
        placeControl<XPButton>(page, QStringLiteral("Command2"), 4590, 2475, 1890, 375);
    m_generateButton->setCaption(QStringLiteral("Генерировать"));
    m_generateButton->setDrawNoHoverThinLine(true);
    connect(m_generateButton, &XPButton::clicked, this, [this] { generate(); });
    m_composedCaption =
        placeLabel(page, QStringLiteral("Label16"), QStringLiteral("Код:"), 4095, 2985, 570, 210);
    m_composedEdit = placeControl<QLineEdit>(page, QStringLiteral("Text6"), 4590, 2940, 1890, 345);
    m_composedEdit->setReadOnly(true);
    m_composedCaption->setBuddy(m_composedEdit);
    makeBold(m_composedEdit);
    m_saveComposedButton = saveButton(page, QStringLiteral("XPButton1"), 4605, 3420);
    connect(m_saveComposedButton, &XPButton::clicked, this, [this] { saveComposedPicture(); });

    m_warningIcon =
        placeSvgImage(page, QStringLiteral("Image2"), QStringLiteral(":/barcodes/bulb_warning.svg"),
                      -15, 4365, 480, 480);
    markDecorative(m_warningIcon);
    m_internalUseNote =
        placeLabel(page, QStringLiteral("Label8"),
                   QString(43, u' ') +
                       QStringLiteral("Выбрав диапазон \"Код для внутреннего пользования\", Вы "
                                      "можете легально генерировать штрих-коды для "
                                      "внутримагазинной маркировки. "),
                   540, 4050, 6240, 630);
    m_internalUseNote->setWordWrap(true);
    m_examplesOnlyNote = placeLabel(
        page, QStringLiteral("Label11"),
        QString(22, u' ') + QStringLiteral("Штрих-коды остальных диапазонов с префиксами "
                                           "стран-производителей представлены в программе  в "
                                           "ознакомительных целях. Вы не можете их использовать! "),
        540, 4440, 6090, 615);
    m_examplesOnlyNote->setWordWrap(true);
    setTextColor(m_examplesOnlyNote, colors::DarkRed);
    m_warningTitle = placeBoldLabel(page, QStringLiteral("Label6"),
                                    QStringLiteral("Важное примечание:"), 540, 4050, 1905, 210);
    setTextColor(m_warningTitle, colors::DarkRed);
}

void BarcodesWindow::loadContent() {
    for (BarcodeType type : AllTypes)
        m_typeCombo->addItem(TypeName(type), QVariant::fromValue(type));
    m_typeCombo->setCurrentIndex(0);
    onTypeChosen();
    m_licenceCombo->addItems({QStringLiteral(" "), QStringLiteral(">")});
    m_licenceCombo->setCurrentIndex(0);
    fillRangeCombo();
}

BarcodeType BarcodesWindow::selectedType() const {
    return m_typeCombo->currentData().value<BarcodeType>();
}

bool BarcodesWindow::licenceChosen() const {
    return m_licenceCombo->currentIndex() == 1;
}

void BarcodesWindow::limitCodeLength(int count) {
    m_codeDigits = count;
    // Like the classic MaxLength: typing stops at the limit, text already there stays.
    const int limit = count > 0 ? count : 32767;
    m_codeEdit->setMaxLength(std::max(limit, int(m_codeEdit->text().size())));
}

void BarcodesWindow::onTypeChosen() {
    const BarcodeType type = selectedType();
    m_table = &PrefixTable(type);
    limitCodeLength(DigitCount(type));

    const bool generation = type != BarcodeType::Upc12;
    if (!generation) {
        m_tabs->button(1)->hide();
        m_tabs->setCurrent(0);
    } else {
        m_tabs->button(1)->show();
    }

    m_codeCaption->setText(QStringLiteral("Введите ") + QString::number(m_codeDigits) +
                           QStringLiteral(" цифр кода ") + TypeName(type) + u':');

    m_productEdit->setMaxLength(ProductLength(type)); // also cuts the text to that length
    m_productDigitsLabel->setText(QStringLiteral("( ") +
                                  QString::number(m_productEdit->maxLength()) +
                                  QStringLiteral(" цифр )"));

    fillRangeCombo();
    onPrefixChosen();
}

void BarcodesWindow::decode() {
    const BarcodeType type = selectedType();
    limitCodeLength(DigitCount(type));
    const DecodeResult result = Decode(type, m_codeEdit->text(), licenceChosen(), *m_table);
    if (!result.valid) {
        msgbox::show(DecodeInputMessage(result.digits), msgbox::Buttons::Ok,
                     msgbox::Icon::Exclamation, InputErrorTitle, this);
        return;
    }
    m_decoded = result;
    showDecoded(result);
    enablePrint();
    m_saveDecodedButton->setEnabled(true);
}

void BarcodesWindow::showDecoded(const DecodeResult& result) {
    m_decodedPicture->draw(DrawingOf(result));
    const OleColor grey = fromQColor(palette().color(QPalette::Disabled, QPalette::WindowText));
    const std::array<QString, 3> texts{result.country, result.maker, result.product};
    for (size_t k = 0; k < texts.size(); ++k) {
        m_resultValues[k]->setText(texts[k]);
        setTextColor(m_resultValues[k], texts[k] == TextNotSupported ? grey : syscolor::ButtonText);
    }
    m_resultValues[3]->setText(result.verdict);
    setTextColor(m_resultValues[3], result.genuine ? colors::DarkBlue : colors::DarkRed);
}

void BarcodesWindow::fillRangeCombo() {
    // The range chosen stays chosen when the table of the type offers it too (EAN-8 offers no
    // range from 977 on); otherwise the first is.
    const QVariant chosen = m_rangeCombo->currentData();
    m_rangeCombo->clear();
    // The name is shown; the row number rides along as item data.
    for (int row : RangeOrder(*m_table))
        m_rangeCombo->addItem(RowName(m_table->rows()[row]), row);
    m_rangeCombo->setCurrentIndex(
        std::max(0, chosen.isValid() ? m_rangeCombo->findData(chosen) : 0));
    onRangeChosen();
}

void BarcodesWindow::onRangeChosen() {
    // Before the list is filled there is no row, and the prefix list stays empty.
    const int row =
        m_rangeCombo->currentData().isValid() ? m_rangeCombo->currentData().toInt() : -1;
    fillPrefixCombo(row);
    m_tabs->page(1)->update();
}

void BarcodesWindow::fillPrefixCombo(int row) {
    m_prefixCombo->clear();
    m_prefixCombo->addItems(RangePrefixes(*m_table, row));
    m_prefixCombo->setCurrentIndex(0);
    onPrefixChosen();
}

void BarcodesWindow::onPrefixChosen() {
    const int makerLength = MakerLength(selectedType(), m_prefixCombo->currentText());
    m_makerEdit->setMaxLength(makerLength); // also cuts the text to that length
    m_makerDigitsLabel->setText(QStringLiteral("( ") + QString::number(makerLength) +
                                QStringLiteral(" цифр )"));
}

void BarcodesWindow::generate() {
    const BarcodeType type = selectedType();
    const ComposeResult result =
        Compose(type, m_prefixCombo->currentText(), m_makerEdit->text(), m_productEdit->text());
    if (!result.ok()) {
        msgbox::show(ComposeInputMessage(result.error, result.length), msgbox::Buttons::Ok,
                     msgbox::Icon::Exclamation, InputErrorTitle, this);
        return;
    }
    m_composed = BarcodeDrawing{type, result.code, false};
    m_composedEdit->setText(result.code);
    m_composedPicture->draw(*m_composed);

    enablePrint();
    m_saveComposedButton->setEnabled(true);
}

void BarcodesWindow::saveComposedPicture() {
    SavePicture(window(), m_composed ? m_composed->digits : QString(), m_composedPicture->image());
}

void BarcodesWindow::saveDecodedPicture() {
    SavePicture(window(), m_codeEdit->text(), m_decodedPicture->image());
}

bool BarcodesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (pictureEvent(watched, event))
        return true;
    if ((watched == m_codeEdit || watched == m_licenceCombo) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            decode();
            return true;
        }
    }
    return SectionWindow::eventFilter(watched, event);
}

void BarcodesWindow::ToPrinter(printing::PrintSurface& printer) {
    // The page's own visibility, not the window's: the window may stand outside a screen.
    if (!m_tabs->page(0)->isHidden())
        PrintDecoding(printer, selectedType(), m_decoded);
    else
        PrintGeneration(printer, selectedType(), m_composed);
}
