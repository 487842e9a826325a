#include "barcodes/DecodingPage.h"

#include "barcodes/BarcodeDrawing.h"
#include "barcodes/BarcodePicture.h"
#include "barcodes/BmpExport.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/CodeFieldValidator.h"
#include "barcodes/Logging.h"
#include "barcodes/PageControls.h"
#include "barcodes/PrefixTable.h"
#include "barcodes/ReaderCodes.h"
#include "controls/Colors.h"
#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/MessageBox.h"
#include "controls/SunkenFrame.h"
#include "controls/SvgPicture.h"
#include "controls/XPButton.h"
#include "pictures/PictureDropTarget.h"
#include "pictures/Protocol.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace barcodes {
namespace {

const QString EmptyPictureHint =
    QStringLiteral("Перетащите сюда фото штрих-кода или нажмите Ctrl+V");

} // namespace

DecodingPage::DecodingPage(QWidget* parent) : QWidget(parent) {}

DecodingPage::~DecodingPage() = default;

void DecodingPage::build() {
    m_codeCaption = placeLabel(this, QStringLiteral("Label1"),
                               QStringLiteral("Введите 13 цифр кода EAN-13:"), 90, 120, 2550, 240);
    m_codeEdit = placeControl<QLineEdit>(this, QStringLiteral("Text1"), 2520, 75, 1815, 315);
    makeBold(m_codeEdit);
    m_codeCaption->setBuddy(m_codeEdit);
    // A code typed or pasted as printed, in groups ("4 601234 567893"), is kept as its digits.
    m_codeRule = new CodeFieldValidator(m_codeEdit);
    m_codeEdit->setValidator(m_codeRule);
    connect(m_codeEdit, &QLineEdit::textChanged, m_codeRule, &CodeFieldValidator::setCurrent);
    m_codeEdit->installEventFilter(this);
    m_licenceCombo = placeControl<QComboBox>(this, QStringLiteral("Combo2"), 4380, 75, 585, 315);
    makeBold(m_licenceCombo);
    // No caption stands beside the mark; its entries are " " and ">".
    m_licenceCombo->setAccessibleName(QStringLiteral("Знак лицензии"));
    m_licenceCombo->setAccessibleDescription(
        QStringLiteral("\">\" — изготовлен по лицензии, пробел — без знака"));
    m_licenceCombo->installEventFilter(this);
    m_decodeButton = placeControl<XPButton>(this, QStringLiteral("Command1"), 5070, 60, 1695, 345);
    m_decodeButton->setCaption(QStringLiteral("Расшифровать"));
    m_decodeButton->setDrawNoHoverThinLine(true);
    connect(m_decodeButton, &XPButton::clicked, this, [this] { decode(); });

    m_decodedFrame = placeSunkenFrame(this, QStringLiteral("Text2"), 75, 585, 3765, 1920);
    m_decodedPicture =
        placeControl<BarcodePicture>(this, QStringLiteral("Picture2"), 105, 615, 3705, 1860);
    m_saveDecodedButton = placeSaveButton(this, QStringLiteral("XPButton2"), 4890, 2130);
    connect(m_saveDecodedButton, &XPButton::clicked, this, [this] { saveDecodedPicture(); });

    const QStringList captions{QStringLiteral("Страна-производитель:"),
                               QStringLiteral("Код компании-производителя:"),
                               QStringLiteral("Код товара:"), QStringLiteral("Подлинность кода:")};
    const int top[4] = {2715, 3135, 3540, 3960};
    for (int k = 0; k < 4; ++k) {
        m_resultCaptions[size_t(k)] =
            placeLabel(this, QStringLiteral("Label2(%1)").arg(k), captions[k], 120, top[k],
                       k == 0 ? 1905 : 2490, 285);
        m_resultValues[size_t(k)] = placeLabel(this, QStringLiteral("Label3(%1)").arg(k), QString(),
                                               2775, top[k], 4095, k == 0 ? 495 : 300);
    }
    m_resultValues[0]->setWordWrap(true);
    // Under the verdict, across the page: what a UPC-E stands for.
    m_resultNote = placeLabel(this, QStringLiteral("Label3(4)"), QString(), 120, 4275, 6750, 285);

    m_noteIcon = placeSvgImage(this, QStringLiteral("Image1"),
                               QStringLiteral(":/barcodes/bulb.svg"), 15, 4575, 480, 480);
    markDecorative(m_noteIcon);
    m_noteText =
        placeLabel(this, QStringLiteral("Label5"),
                   QString(26, u' ') + QStringLiteral("в настоящей версии программы для кода UPC  "
                                                      "доступна только проверка подлинности"),
                   570, 4620, 6135, 450);
    m_noteText->setWordWrap(true);
    // 1155 twips wide, not 1110: bold Tahoma's "Примечание:" is 77 pixels here, and the note's
    // 26 leading blanks leave 78 for it.
    m_noteTitle = placeBoldLabel(this, QStringLiteral("Label7"), QStringLiteral("Примечание:"), 570,
                                 4620, 1155, 210);

    // The code can come from a picture: dropped, pasted with Ctrl+V, or opened from the code
    // field's or the picture's context menu; the empty picture says so.
    m_pictures = new pictures::PictureDropTarget(
        this, pictures::BarcodeRequest,
        {QStringLiteral("Открыть картинку…"), QStringLiteral("Открыть картинку"),
         QStringLiteral("На картинке не найден штрих-код EAN-13, EAN-8, UPC-12 или UPC-E.")},
        lcBarcodes(), [this](const pictures::Answer& answer) { return takeCode(answer); });
    m_pictures->setFrame(m_decodedPicture);
    m_pictures->addPictureMenu(m_decodedPicture);
    m_decodedPicture->setEmptyHint(EmptyPictureHint);
    connect(m_pictures, &pictures::PictureDropTarget::readingChanged, this,
            &DecodingPage::readingPictureChanged);
}

void DecodingPage::loadContent() {
    m_licenceCombo->addItems({QStringLiteral(" "), QStringLiteral(">")});
    m_licenceCombo->setCurrentIndex(0);
}

void DecodingPage::takePicturesFrom(QWidget* area) {
    m_pictures->watch(area);
}

bool DecodingPage::isReadingPicture() const {
    return m_pictures && m_pictures->isReading();
}

void DecodingPage::setType(BarcodeType type, const PrefixIndex* table) {
    m_type = type;
    m_table = table;
    limitCodeLength(DigitCount(type));
    m_codeCaption->setText(QStringLiteral("Введите ") + QString::number(m_codeDigits) +
                           QStringLiteral(" цифр кода ") + TypeName(type) + u':');
}

void DecodingPage::limitCodeLength(int count) {
    m_codeDigits = count;
    // Like the classic MaxLength, in digits: typing stops at the limit, text already there
    // stays; blanks and hyphens between the digits are not counted, they go.
    m_codeRule->setLimit(count);
}

void DecodingPage::decode(std::optional<BarcodeType> as) {
    limitCodeLength(DigitCount(m_type));
    const DecodeResult result = Decode(as.value_or(m_type), m_codeEdit->text(),
                                       m_licenceCombo->currentIndex() == 1, *m_table);
    if (!result.valid) {
        msgbox::show(DecodeInputMessage(result.digits), msgbox::Buttons::Ok,
                     msgbox::Icon::Exclamation, InputErrorTitle, this);
        return;
    }
    m_decoded = result;
    showDecoded(result);
    Q_EMIT decodedChanged();
    m_saveDecodedButton->setEnabled(true);
}

void DecodingPage::showDecoded(const DecodeResult& result) {
    m_decodedPicture->draw(DrawingOf(result));
    const OleColor grey = fromQColor(palette().color(QPalette::Disabled, QPalette::WindowText));
    const std::array<QString, 3> texts{result.country, result.maker, result.product};
    for (size_t k = 0; k < texts.size(); ++k) {
        m_resultValues[k]->setText(texts[k]);
        setTextColor(m_resultValues[k], texts[k] == TextNotSupported ? grey : syscolor::ButtonText);
    }
    m_resultValues[3]->setText(result.verdict);
    setTextColor(m_resultValues[3], result.genuine ? colors::DarkBlue : colors::DarkRed);
    m_resultNote->setText(result.note);
    setTextColor(m_resultNote, result.genuine ? syscolor::ButtonText : colors::DarkRed);
}

void DecodingPage::saveDecodedPicture() {
    SavePicture(window(), m_codeEdit->text(), m_decodedPicture->image());
}

bool DecodingPage::takeCode(const pictures::Answer& answer) {
    const std::optional<FoundCode> found = CodeFrom(answer);
    if (!found)
        return false;
    // As the user would: choose the type, type the digits, press "Расшифровать". A UPC-E has
    // eight digits, as an EAN-8 has, and is decoded as the UPC-E the picture shows.
    const bool upcE = found->type == BarcodeType::UpcE;
    const BarcodeType listed = upcE ? BarcodeType::Ean8 : found->type;
    if (m_type != listed)
        Q_EMIT typeFound(listed);
    m_codeEdit->setText(found->digits);
    decode(upcE ? std::optional(BarcodeType::UpcE) : std::nullopt);
    return true;
}

bool DecodingPage::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_codeEdit || watched == m_licenceCombo) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            decode();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace barcodes
