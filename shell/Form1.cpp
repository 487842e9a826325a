#include "shell/Form1.h"

#include "additives/FormE.h"
#include "barcodes/FormEAN.h"
#include "caresymbols/FormStir.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/SectionWindow.h"
#include "controls/SvgPicture.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"
#include "phonecodes/FormTEL.h"
#include "pictograms/FormPIC.h"
#include "printing/PrintDialog.h"
#include "printing/PrintInfo.h"
#include "printing/Printout.h"
#include "shell/Artwork.h"
#include "shell/ErrorReport.h"
#include "shell/FormAbout.h"
#include "shell/LinkLabel.h"
#include "shell/Settings.h"
#include "shell/ShapeOutline.h"
#include "shell/Version.h"
#include "shell/WaitCursor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

const QString DesignCaption = QStringLiteral("Orvel Marquetrix");

struct MenuButton {
    int top; // twips; the buttons stand in the order 0, 1, 3, 2, 4
    const char* caption;
    const char* toolTip;
};

// Indexed by section number.
const std::array<MenuButton, 5> MenuButtons = {{
    {405, "         Пищевые добавки E...", "Пищевые добавки в системе \"Codex Alimentarius\""},
    {870, "         Штрих-коды", "Штри-коды типов EAN-13, EAN-8 и UPC-12"},
    {1800, "         Значки на одежде", "Уход за одеждой"},
    {1335, "         Пиктограммы на товарах", "Значки на товарах и упаковках"},
    {2265, "         Телефонные коды", "Телефонные коды стран и городов"},
}};

// A stored section number: decimal text of a 16-bit integer. Anything else (absent, not a
// whole number, out of range) counts as 0.
short toSectionNumber(const QString& stored) {
    bool ok = false;
    const short n = stored.trimmed().toShort(&ok, 10);
    return ok ? n : 0;
}

QLabel* makeImage(const QString& name, const QPixmap& picture, QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setPixmap(picture);
    image->setScaledContents(true);
    return image;
}

QLabel* makeBoldLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(tahomaFont(8.25, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

XPButton* makeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new XPButton(parent);
    button->setObjectName(name);
    button->setButtonFont(tahomaFont(8.25));
    button->setCaption(caption);
    button->setPictureAlignH(XPButton::AlignLeft);
    return button;
}

void fillWhite(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    // Initialize: the common controls need no registration with Qt.
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(DesignCaption);
    setWindowIcon(artwork::windowIcon());
    setFont(tahomaFont(8.25));
    setFixedSize(twips::size(10095, 6915));
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    m_background = artwork::render(QStringLiteral("background.svg"), width(), height());

    createControls();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createControls() {
    const QPixmap headerBar = headerBarPicture();
    const QPixmap menuPicture = artwork::render(QStringLiteral("menu.svg"), 24, 24);
    const QColor shadow = toQColor(syscolor::ButtonShadow);

    // Drawn controls first, so the boxes and buttons stand above them.
    Image2 = makeImage(QStringLiteral("Image2"), headerBar, this);
    setTwipsGeometry(Image2, 2850, 630, 7125, 345);
    Label2 = makeBoldLabel(QStringLiteral("Label2"), QStringLiteral("Прочтите, прежде чем начать!"),
                           this);
    setTwipsGeometry(Label2, 2970, 690, 6450, 255);
    Shape1 = new ShapeOutline(shadow, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    setTwipsGeometry(Shape1, 2835, 630, 7155, 6210);
    Image3 = makeImage(QStringLiteral("Image3"),
                       artwork::render(QStringLiteral("logo.svg"), 260, 36), this);
    setTwipsGeometry(Image3, 75, -330, 3900, 540);
    Image3->setVisible(false);
    Image2->installEventFilter(this);
    Label2->installEventFilter(this);

    // Tab follows the screen and the order of making: the print and About buttons at the top,
    // then the menu pane, then the section shown, made last.
    XPButton3 = makeButton(QStringLiteral("XPButton3"), QStringLiteral("     Печать"), this);
    setTwipsGeometry(XPButton3, 7230, 75, 1125, 375);
    XPButton3->setPicture(artwork::render(QStringLiteral("print.svg"), 16, 16));
    // Disabled from the start: a stored -1 equals the initial section number, so that switch
    // stops before it disables the button, and there is nothing to print.
    XPButton3->setEnabled(false);
    connect(XPButton3, &XPButton::Click, this, &Form1::XPButton3_Click);

    XPButton2 = makeButton(QStringLiteral("XPButton2"), QStringLiteral("    О программе"), this);
    setTwipsGeometry(XPButton2, 8445, 75, 1530, 375);
    XPButton2->setPicture(artwork::render(QStringLiteral("about.svg"), 16, 16));
    connect(XPButton2, &XPButton::MouseDown, this, [this] { XPButton2_MouseDown(); });

    Picture1 = placeControl<QWidget>(this, QStringLiteral("Picture1"), 90, 630, 2640, 6420);
    fillWhite(Picture1);

    Image1 = makeImage(QStringLiteral("Image1"), headerBar, Picture1);
    setTwipsGeometry(Image1, -90, 0, 2970, 330);
    Label1 = makeBoldLabel(QStringLiteral("Label1"), QStringLiteral("Меню"), Picture1);
    setTwipsGeometry(Label1, 165, 60, 2385, 255);
    Shape2 = new ShapeOutline(shadow, Picture1);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    setTwipsGeometry(Shape2, 0, 0, 2640, 6210);

    Mail[0] = new LinkLabel(QStringLiteral("Сообщить об ошибке"), Picture1);
    Mail[0]->setObjectName(QStringLiteral("Mail(0)"));
    Mail[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTwipsGeometry(Mail[0], 105, 5880, 2400, 270);
    connect(Mail[0], &LinkLabel::clicked, this, &Form1::Mail_Click);

    for (int i = 0; i < 5; ++i) {
        const MenuButton& m = MenuButtons[i];
        XPButton* b = makeButton(QStringLiteral("XPButton1(%1)").arg(i),
                                 QString::fromUtf8(m.caption), Picture1);
        setTwipsGeometry(b, 90, m.top, 2460, 435);
        b->setToolTip(QString::fromUtf8(m.toolTip));
        b->setTextAlignH(XPButton::AlignLeft);
        b->setPicture(menuPicture);
        connect(b, &XPButton::Click, this, [this, i] { XPButton1_Click(short(i)); });
        XPButton1[i] = b;
    }
    // The menu buttons stand in the order 0, 1, 3, 2, 4 from top to bottom.
    const int screenOrder[] = {0, 1, 3, 2, 4};
    for (int k = 0; k + 1 < 5; ++k)
        setTabOrder(XPButton1[screenOrder[k]], XPButton1[screenOrder[k + 1]]);

    Picture2 = placeControl<QWidget>(this, QStringLiteral("Picture2"), 2850, 960, 7125, 5865);
    fillWhite(Picture2);
}

void Form1::Form_Load() {
    m_appName = QStringLiteral("Orvel_Programming");
    m_sectionName = QStringLiteral("Marquetrix");
    setWindowTitle(DesignCaption + QLatin1Char(' ') + GetVersion());
    m_currentSection = -1;
    EnableAll();
    const QString stored = settings::GetSetting(m_appName, m_sectionName, QStringLiteral("Lastmod"),
                                                QStringLiteral("0"));
    XPButton1_Click(toSectionNumber(stored));
}

void Form1::Form_Unload() {
    settings::SaveSetting(m_appName, m_sectionName, QStringLiteral("LastMod"),
                          QString::number(m_lastShownSection));
    if (m_activeSection && m_activeSection->isVisible())
        unloadActiveSection();
}

void Form1::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Form1::EnableAll() {
    for (XPButton* b : XPButton1)
        b->setEnabled(true);
    Label2->setText(QString());
}

SectionWindow* Form1::createSection(short Index) {
    switch (Index) {
    case 0:
        return new FormE(Picture2);
    case 1:
        return new FormEAN(Picture2);
    case 2:
        return new FormStir(Picture2);
    case 3:
        return new FormPIC(Picture2);
    case 4:
        return new FormTEL(Picture2);
    default:
        return nullptr;
    }
}

void Form1::unloadActiveSection() {
    delete m_activeSection.data();
    m_activeSection = nullptr;
}

void Form1::XPButton1_Click(short Index) {
    if (Index == m_currentSection)
        return;
    XPButton3->setEnabled(false);
    for (XPButton* b : XPButton1)
        b->setIsPressed(false);
    if (Index >= 0 && Index <= 4)
        XPButton1[Index]->setIsPressed(true);
    WaitCursor hourglass;
    m_currentSection = Index;
    // A focus inside the section going away passes to the new one, not to the next button.
    const bool sectionFocus =
        !focusWidget() || (m_activeSection && m_activeSection->isAncestorOf(focusWidget()));
    if (m_activeSection) {
        if (sectionFocus && focusWidget())
            focusWidget()->clearFocus();
        unloadActiveSection();
    }

    SectionWindow* section = createSection(Index);
    if (!section)
        return; // the pointer comes back with the guard
    m_activeSection = section;

    Label2->setText(XPButton1[Index]->Caption().trimmed());
    XPButton3->setVisible(Index != 4);

    // The section loads now; it may already have something to print.
    connect(section, &SectionWindow::printAvailable, XPButton3,
            [this] { XPButton3->setEnabled(true); });
    section->Load();
    // Embedded as a frameless child filling the content pane.
    if (section->isWindow())
        section->setParent(Picture2, Qt::Widget);
    section->setGeometry(Picture2->rect());
    section->show();

    if (isVisible())
        activateWindow();
    // The new section's first field, as before buttons could take the focus; a menu button
    // pressed from the keyboard keeps it.
    if (sectionFocus)
        focusActiveSection(Qt::OtherFocusReason);
    hourglass.restore();
    m_lastShownSection = Index;
}

void Form1::focusActiveSection(Qt::FocusReason reason) {
    if (!m_activeSection)
        return;
    QWidget* target = m_activeSection->focusWidget();
    if (!target) {
        // The first field of the section that takes focus from the keyboard; a button only
        // when the section has no field.
        QWidget* firstButton = nullptr;
        for (QWidget* w = m_activeSection->nextInFocusChain(); w && w != m_activeSection;
             w = w->nextInFocusChain()) {
            if (m_activeSection->isAncestorOf(w) && w->isVisibleTo(m_activeSection) &&
                w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                if (!qobject_cast<XPButton*>(w)) {
                    target = w;
                    break;
                }
                if (!firstButton)
                    firstButton = w;
            }
        }
        if (!target)
            target = firstButton;
    }
    (target ? target : m_activeSection.data())->setFocus(reason);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && (watched == Image2 || watched == Label2))
        focusActiveSection(Qt::MouseFocusReason);
    return QWidget::eventFilter(watched, event);
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

void Form1::XPButton2_MouseDown() {
    FormAbout about(this);
    about.exec();
}

void Form1::XPButton3_Click() {
    PrintDialog dialog([this] { PrintInfo(); }, this);
    dialog.exec();
}

void Form1::PrintInfo() {
    printing::PrintInfo(Image3->pixmap().toImage(),
                        dynamic_cast<printing::Printout*>(m_activeSection.data()), this);
}

void Form1::Mail_Click() {
    ErrorReport(this);
}
