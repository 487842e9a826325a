#include "barcodes/GenerationPage.h"

#include "barcodes/BarcodePicture.h"
#include "barcodes/BmpExport.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Compose.h"
#include "barcodes/Decode.h"
#include "barcodes/PageControls.h"
#include "barcodes/PrefixTable.h"
#include "controls/Colors.h"
#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/MessageBox.h"
#include "controls/SunkenFrame.h"
#include "controls/SvgPicture.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace barcodes {

GenerationPage::GenerationPage(QWidget* parent) : QWidget(parent) {}

void GenerationPage::build() {
    m_rangeCaption =
        placeLabel(this, QStringLiteral("Label9"), QStringLiteral("Диапазон:"), 75, 165, 1005, 255);
    m_rangeCombo = placeControl<QComboBox>(this, QStringLiteral("Combo3"), 2580, 120, 3960, 315);
    m_rangeCaption->setBuddy(m_rangeCombo);
    connect(m_rangeCombo, &QComboBox::activated, this, [this] { onRangeChosen(); });
    m_prefixCaption = placeLabel(this, QStringLiteral("Label12"),
                                 QStringLiteral("Префикс в данном диапазоне:"), 90, 600, 2505, 255);
    m_prefixCombo = placeControl<QComboBox>(this, QStringLiteral("Combo4"), 2580, 540, 1275, 315);
    m_prefixCaption->setBuddy(m_prefixCombo);
    connect(m_prefixCombo, &QComboBox::activated, this, [this] { onPrefixChosen(); });
    m_makerCaption =
        placeLabel(this, QStringLiteral("Label10"), QStringLiteral("Код компании-производителя:"),
                   105, 1020, 2445, 255);
    m_makerEdit = placeControl<QLineEdit>(this, QStringLiteral("Text4"), 2580, 960, 1260, 345);
    m_makerCaption->setBuddy(m_makerEdit);
    m_makerDigitsLabel = placeLabel(this, QStringLiteral("Label13"), QStringLiteral("( 5 цифр )"),
                                    3900, 1005, 1800, 270);
    m_productCaption = placeLabel(this, QStringLiteral("Label15"), QStringLiteral("Код продукта:"),
                                  105, 1455, 2445, 255);
    m_productEdit = placeControl<QLineEdit>(this, QStringLiteral("Text5"), 2580, 1410, 1260, 345);
    m_productEdit->setMaxLength(5);
    m_productCaption->setBuddy(m_productEdit);
    m_productDigitsLabel = placeLabel(this, QStringLiteral("Label14"), QStringLiteral("( 5 цифр )"),
                                      3900, 1455, 1800, 270);

    m_composedFrame = placeSunkenFrame(this, QStringLiteral("Text3"), 75, 1890, 3765, 1920);
    m_composedPicture =
        placeControl<BarcodePicture>(this, QStringLiteral("Picture3"), 105, 1920, 3705, 1860);
    m_generateButton =
        placeControl<XPButton>(this, QStringLiteral("Command2"), 4590, 2475, 1890, 375);
    m_generateButton->setCaption(QStringLiteral("Генерировать"));
    m_generateButton->setDrawNoHoverThinLine(true);
    connect(m_generateButton, &XPButton::clicked, this, [this] { generate(); });
    m_composedCaption =
        placeLabel(this, QStringLiteral("Label16"), QStringLiteral("Код:"), 4095, 2985, 570, 210);
    m_composedEdit = placeControl<QLineEdit>(this, QStringLiteral("Text6"), 4590, 2940, 1890, 345);
    m_composedEdit->setReadOnly(true);
    m_composedCaption->setBuddy(m_composedEdit);
    makeBold(m_composedEdit);
    m_saveComposedButton = placeSaveButton(this, QStringLiteral("XPButton1"), 4605, 3420);
    connect(m_saveComposedButton, &XPButton::clicked, this, [this] { saveComposedPicture(); });

    m_warningIcon =
        placeSvgImage(this, QStringLiteral("Image2"), QStringLiteral(":/barcodes/bulb_warning.svg"),
                      -15, 4365, 480, 480);
    markDecorative(m_warningIcon);
    m_internalUseNote =
        placeLabel(this, QStringLiteral("Label8"),
                   QString(43, u' ') +
                       QStringLiteral("Выбрав диапазон \"Код для внутреннего пользования\", Вы "
                                      "можете легально генерировать штрих-коды для "
                                      "внутримагазинной маркировки. "),
                   540, 4050, 6240, 630);
    m_internalUseNote->setWordWrap(true);
    m_examplesOnlyNote = placeLabel(
        this, QStringLiteral("Label11"),
        QString(22, u' ') + QStringLiteral("Штрих-коды остальных диапазонов с префиксами "
                                           "стран-производителей представлены в программе  в "
                                           "ознакомительных целях. Вы не можете их использовать! "),
        540, 4440, 6090, 615);
    m_examplesOnlyNote->setWordWrap(true);
    setTextColor(m_examplesOnlyNote, colors::DarkRed);
    m_warningTitle = placeBoldLabel(this, QStringLiteral("Label6"),
                                    QStringLiteral("Важное примечание:"), 540, 4050, 1905, 210);
    setTextColor(m_warningTitle, colors::DarkRed);
}

void GenerationPage::loadContent() {
    fillRangeCombo();
}

void GenerationPage::setType(BarcodeType type, const PrefixIndex* table) {
    m_type = type;
    m_table = table;
    m_productEdit->setMaxLength(ProductLength(type)); // also cuts the text to that length
    m_productDigitsLabel->setText(QStringLiteral("( ") +
                                  QString::number(m_productEdit->maxLength()) +
                                  QStringLiteral(" цифр )"));
    fillRangeCombo();
    onPrefixChosen();
}

void GenerationPage::fillRangeCombo() {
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

void GenerationPage::onRangeChosen() {
    // Before the list is filled there is no row, and the prefix list stays empty.
    const int row =
        m_rangeCombo->currentData().isValid() ? m_rangeCombo->currentData().toInt() : -1;
    fillPrefixCombo(row);
    update();
}

void GenerationPage::fillPrefixCombo(int row) {
    m_prefixCombo->clear();
    m_prefixCombo->addItems(RangePrefixes(*m_table, row));
    m_prefixCombo->setCurrentIndex(0);
    onPrefixChosen();
}

void GenerationPage::onPrefixChosen() {
    const int makerLength = MakerLength(m_type, m_prefixCombo->currentText());
    m_makerEdit->setMaxLength(makerLength); // also cuts the text to that length
    m_makerDigitsLabel->setText(QStringLiteral("( ") + QString::number(makerLength) +
                                QStringLiteral(" цифр )"));
}

void GenerationPage::generate() {
    const ComposeResult result =
        Compose(m_type, m_prefixCombo->currentText(), m_makerEdit->text(), m_productEdit->text());
    if (!result.ok()) {
        msgbox::show(ComposeInputMessage(result.error, result.length), msgbox::Buttons::Ok,
                     msgbox::Icon::Exclamation, InputErrorTitle, this);
        return;
    }
    m_composed = BarcodeDrawing{m_type, result.code, false};
    m_composedEdit->setText(result.code);
    m_composedPicture->draw(*m_composed);

    Q_EMIT composedChanged();
    m_saveComposedButton->setEnabled(true);
}

void GenerationPage::saveComposedPicture() {
    SavePicture(window(), m_composed ? m_composed->digits : QString(), m_composedPicture->image());
}

} // namespace barcodes
