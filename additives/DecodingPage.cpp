#include "additives/DecodingPage.h"

#include "controls/Colors.h"
#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/MessageBox.h"
#include "controls/SvgPicture.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

namespace additives {

DecodingPage::DecodingPage(QWidget* parent) : QWidget(parent) {}

DecodingPage::~DecodingPage() {
    // The controls outlive this destructor (QWidget deletes them later) and the code field
    // reports the end of its editing as it goes: nothing of theirs may reach this page then.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void DecodingPage::build() {
    m_codeCaption = placeWrappingLabel(this, QStringLiteral("Label1"),
                                       QStringLiteral("Введите код E*:"), 0, 60, 1485, 255);

    m_codeCombo = placeControl<QComboBox>(this, QStringLiteral("Combo1"), 1335, 15, 1740, 315);
    QFont bold = tahomaFont();
    bold.setBold(true);
    m_codeCombo->setFont(bold);
    m_codeCaption->setBuddy(m_codeCombo);
    // The combo's end-of-editing report is bracketed, so that the matching item it then
    // announces is not taken for a choice from the list.
    auto* edit = new QLineEdit(m_codeCombo);
    edit->setAccessibleName(m_codeCaption->text());
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_editingFinishing = true; });
    m_codeCombo->setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_editingFinishing = false; });
    // The codes are one list of texts: a string list takes all 263 in one step, where the
    // combo's own model would make an item for each.
    m_codeList = new QStringListModel(m_codeCombo);
    m_codeCombo->setModel(m_codeList);
    m_codeCombo->setInsertPolicy(QComboBox::NoInsert);
    m_codeCombo->setCompleter(nullptr);
    connect(edit, &QLineEdit::returnPressed, this, &DecodingPage::decodeTyped);
    connect(m_codeCombo, &QComboBox::activated, this, [this](int index) {
        if (!m_editingFinishing)
            showLookup(m_codeCombo->itemText(index));
    });

    m_decodeButton = placeControl<XPButton>(this, QStringLiteral("Command1"), 3210, 0, 1695, 345);
    m_decodeButton->setCaption(QStringLiteral("Расшифровать"));
    m_decodeButton->setDrawNoHoverThinLine(true);
    connect(m_decodeButton, &XPButton::clicked, this, &DecodingPage::decodeTyped);

    const std::array<int, 6> tops{720, 1170, 1665, 2160, 2670, 3195};
    const std::array<int, 6> widths{1185, 4830, 4830, 4830, 4830, 4830};
    const std::array<int, 6> heights{270, 510, 570, 495, 675, 495};
    for (int i = 0; i < 6; ++i) {
        m_resultCaptions[i] = placeWrappingLabel(this, indexedName("Label2", i),
                                                 FieldCaptions[size_t(i)], 15, tops[i], 1725, 285);
        m_resultValues[i] = placeWrappingLabel(this, indexedName("Label3", i), QString(), 1845,
                                               tops[i], widths[i], heights[i]);
    }
    setTextColor(m_resultValues[4], colors::DarkRed);

    m_restrictedWarning =
        placeWrappingLabel(this, QStringLiteral("Label4"), RestrictedWarning, 2835, 720, 4050, 240);
    setTextColor(m_restrictedWarning, colors::DarkRed);
    m_restrictedWarning->hide();

    m_noteIcon = placeSvgImage(this, QStringLiteral("Image1"),
                               QStringLiteral(":/additives/note_bulb.svg"), -75, 4470, 480, 480);
    markDecorative(m_noteIcon);

    // 1155 twips wide, not 1110: bold Tahoma's "Примечание:" is 77 pixels here, and the note's
    // 26 leading blanks leave 78 for it.
    m_noteTitle = placeBoldLabel(this, QStringLiteral("Label7"), QStringLiteral("Примечание:"), 450,
                                 4410, 1155, 210);
    m_noteTitle->setWordWrap(true);

    // The blanks leave room for the bold word beneath the first line.
    m_noteText = placeWrappingLabel(
        this, QStringLiteral("Label5"),
        QString(26, u' ') + QStringLiteral("Вы можете получить расшифровку, даже если кода нет в "
                                           "списке! Просто введите код в формате E*a, где * - "
                                           "номер; a - буква, если есть (например E924b)"),
        450, 4410, 6255, 645);
}

void DecodingPage::setCodes(const QStringList& codes) {
    m_codeList->setStringList(codes);
    // The first code current, as a filled combo has it, under an empty field.
    m_codeCombo->setCurrentIndex(0);
    m_codeCombo->setEditText(QString());
}

void DecodingPage::decode(const QString& code) {
    m_codeCombo->setEditText(code);
    showLookup(code);
}

void DecodingPage::decodeTyped() {
    showLookup(m_codeCombo->currentText());
}

void DecodingPage::showLookup(const QString& typed) {
    // A failed decoding leaves no part of the previous result behind.
    for (QLabel* label : m_resultValues)
        label->clear();
    m_restrictedWarning->hide();

    m_lookup = Lookup(typed);
    if (!m_lookup.ok()) {
        const LookupMessage m = LookupErrorMessage(m_lookup.error, typed);
        msgbox::show(m.text, msgbox::Buttons::Ok,
                     m.critical ? msgbox::Icon::Critical : msgbox::Icon::Exclamation, m.title,
                     this);
        return;
    }
    for (int i = 0; i < 6; ++i)
        m_resultValues[size_t(i)]->setText(m_lookup.texts[size_t(i)]);
    showNameWithCode();
    setTextColor(m_resultValues[DangerField], m_lookup.safe ? colors::DarkBlue : colors::DarkRed);
    m_restrictedWarning->setVisible(m_lookup.restricted);
    Q_EMIT decoded();
}

// The code's row has room to the right of the code up to the warning line, or to the page's
// edge without it: the additive's name goes there when it fits on the one line, else the code
// stays alone and the name is its tool tip.
void DecodingPage::showNameWithCode() {
    QLabel* label = m_resultValues[NameField];
    const int right = m_lookup.restricted ? 2835 - 60 : 6825;
    label->resize(twips::size(right - 1845, 270).width(), label->height());
    const QString& code = m_lookup.texts[NameField];
    const QString withName =
        m_lookup.facts.name.isEmpty()
            ? code
            : code + QStringLiteral(" (") + LowerFirst(m_lookup.facts.name) + u')';
    const bool fits = label->fontMetrics().horizontalAdvance(withName) <= label->width();
    label->setText(fits ? withName : code);
    label->setToolTip(withName == code ? QString() : withName);
}

} // namespace additives
