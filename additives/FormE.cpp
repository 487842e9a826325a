#include "additives/FormE.h"

#include "additives/AdditiveData.h"
#include "additives/Categories.h"
#include "additives/Lookup.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/MessageBox.h"
#include "controls/SvgPicture.h"
#include "controls/TabStrip.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>

using namespace additives;

namespace {

constexpr OleColor DarkRed = rgbValue(192, 0, 0);
constexpr OleColor DarkBlue = rgbValue(0, 0, 192);

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The result and note labels wrap their texts.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                  int width, int height) {
    QLabel* label = placeLabel(parent, name, caption, left, top, width, height);
    label->setWordWrap(true);
    return label;
}

} // namespace

FormE::FormE(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormE"));
    resize(twips::size(9420, 7140));

    m_tabs = new TabStrip(this, -30, 7800);
    buildFirstTab(m_tabs->addTab(QStringLiteral("Расшифровка кода"), {60, 60, 2370, 375},
                                 {210, 645, 6825, 5070}));
    buildSecondTab(m_tabs->addTab(QStringLiteral("Список по категориям"), {2415, 60, 2370, 375},
                                  {105, 630, 6855, 5130}));

    EBase = makeLabel(this, QStringLiteral("EBase"), additives::EBase, 7425, 4710, 1905, 375);
    EBase->hide();
    Ebase2 = makeLabel(this, QStringLiteral("Ebase2"), additives::Ebase2, 7320, 5565, 1290, 330);
    Ebase2->hide();
}

FormE::~FormE() {
    // The controls outlive this destructor (QWidget deletes them later) and the code field
    // reports the end of its editing as it goes: nothing of theirs may reach this window then.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void FormE::buildFirstTab(QWidget* page) {
    Label1 = makeLabel(page, QStringLiteral("Label1"), QStringLiteral("Введите код E*:"), 0, 60,
                       1485, 255);

    Combo1 = placeControl<QComboBox>(page, QStringLiteral("Combo1"), 1335, 15, 1740, 315);
    QFont bold = tahomaFont();
    bold.setBold(true);
    Combo1->setFont(bold);
    // The combo's end-of-editing report is bracketed, so that the matching item it then
    // announces is not taken for a choice from the list.
    auto* edit = new QLineEdit(Combo1);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_editingFinishing = true; });
    Combo1->setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_editingFinishing = false; });
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    connect(edit, &QLineEdit::returnPressed, this, &FormE::decode);
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        if (!m_editingFinishing)
            showDecoded(Combo1->itemText(index));
    });

    Command1 = placeControl<XPButton>(page, QStringLiteral("Command1"), 3210, 0, 1695, 345);
    Command1->setCaption(QStringLiteral("Расшифровать"));
    Command1->setDrawNoHoverThinLine(true);
    connect(Command1, &XPButton::Click, this, &FormE::decode);

    const std::array<QString, 6> captions{
        QStringLiteral("Пищевая добавка:"), QStringLiteral("Группа:"),
        QStringLiteral("Назначение:"),      QStringLiteral("Действие:"),
        QStringLiteral("Опасность:"),       QStringLiteral("Подвиды:")};
    const std::array<int, 6> tops{720, 1170, 1665, 2160, 2670, 3195};
    const std::array<int, 6> widths{1185, 4830, 4830, 4830, 4830, 4830};
    const std::array<int, 6> heights{270, 510, 570, 495, 675, 495};
    for (int i = 0; i < 6; ++i) {
        Label2[i] = makeLabel(page, indexed("Label2", i), captions[i], 15, tops[i], 1725, 285);
        Label3[i] =
            makeLabel(page, indexed("Label3", i), QString(), 1845, tops[i], widths[i], heights[i]);
    }
    setTextColor(Label3[4], DarkRed);

    Label4 = makeLabel(page, QStringLiteral("Label4"), RestrictedWarning, 2835, 720, 4050, 240);
    setTextColor(Label4, DarkRed);
    Label4->hide();

    Image1 = placeSvgImage(page, QStringLiteral("Image1"), QStringLiteral(":/additives/Image1.svg"),
                           -75, 4470, 480, 480);

    // 1155 twips wide, not 1110: bold Tahoma's "Примечание:" is 77 pixels here, and the note's
    // 26 leading blanks leave 78 for it.
    Label7 = placeBoldLabel(page, QStringLiteral("Label7"), QStringLiteral("Примечание:"), 450,
                            4410, 1155, 210);
    Label7->setWordWrap(true);

    // The blanks leave room for the bold word beneath the first line.
    Label5 = makeLabel(page, QStringLiteral("Label5"),
                       QString(26, u' ') +
                           QStringLiteral("Вы можете получить расшифровку, даже если кода нет в "
                                          "списке! Просто введите код в формате E*a, где * - "
                                          "номер; a - буква, если есть (например E924b)"),
                       450, 4410, 6255, 645);
}

void FormE::buildSecondTab(QWidget* page) {
    Label6 = makeLabel(page, QStringLiteral("Label6"), QStringLiteral("Выберите тип добавки:"), 75,
                       0, 1860, 315);

    List1 = placeControl<QListWidget>(page, QStringLiteral("List1"), 60, 300, 3690, 4740);
    List1->setSortingEnabled(true);
    // The number after the blanks stays out of sight: no sideways scrolling, no ellipsis.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideNone);
    connect(List1, &QListWidget::itemSelectionChanged, this, &FormE::showCategory);

    Text1 = placeControl<QPlainTextEdit>(page, QStringLiteral("Text1"), 3855, 300, 2970, 4740);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, toQColor(syscolor::ButtonFace));
    Text1->setPalette(palette);
}

void FormE::loadContent() {
    Combo1->clear();
    Combo1->addItems(CodeList());
    Combo1->setEditText(QString());
    ZapolnSpisok();
}

void FormE::ZapolnSpisok() {
    List1->clear();
    for (const Category& category : Categories)
        List1->addItem(categoryEntry(category));
}

void FormE::decode() {
    showDecoded(Combo1->currentText());
}

void FormE::showDecoded(const QString& typed) {
    // A failed decoding leaves no part of the previous result behind.
    for (QLabel* label : Label3)
        label->clear();
    Label4->hide();

    const LookupResult result = Lookup(typed);
    if (!result.ok()) {
        const LookupMessage m = LookupErrorMessage(result.error, typed);
        msgbox::show(m.text, msgbox::Buttons::Ok,
                     m.critical ? msgbox::Icon::Critical : msgbox::Icon::Exclamation, m.title,
                     this);
        return;
    }
    for (int i = 0; i < 6; ++i)
        Label3[i]->setText(result.texts[size_t(i)]);
    setTextColor(Label3[DangerField], result.safe ? DarkBlue : DarkRed);
    Label4->setVisible(result.restricted);
    enablePrint();
}

void FormE::showCategory() {
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    if (!chosen.isEmpty())
        Text1->setPlainText(SpisokE(chosen.front()->text()));
}
