#include "shell/Form1.h"

#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/LinkLabel.h"
#include "controls/OutlineShape.h"
#include "controls/SectionWindow.h"
#include "controls/SvgPicture.h"
#include "controls/WaitCursor.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"
#include "core/Version.h"
#include "printing/PrintDialog.h"
#include "printing/PrintInfo.h"
#include "printing/Printout.h"
#include "shell/Artwork.h"
#include "shell/ErrorReport.h"
#include "shell/FormAbout.h"
#include "shell/Settings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <numeric>

namespace {

const QString DesignCaption = QStringLiteral("Orvel Marquetrix");

// A stored section number: decimal text of a 16-bit integer. Anything else (absent, not a
// whole number, out of range) counts as 0.
short toSectionNumber(const QString& stored) {
    bool ok = false;
    const short n = stored.trimmed().toShort(&ok, 10);
    return ok ? n : 0;
}

// The title labels of the two panes: bold and black.
QLabel* placeTitle(QWidget* parent, const QString& name, const QString& text, int left, int top,
                   int width, int height) {
    QLabel* label = placeBoldLabel(parent, name, text, left, top, width, height);
    setTextColor(label, rgbValue(0, 0, 0));
    return label;
}

XPButton* placeButton(QWidget* parent, const QString& name, const QString& caption, int left,
                      int top, int width, int height) {
    auto* button = placeControl<XPButton>(parent, name, left, top, width, height);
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
    m_background =
        artwork::render(QStringLiteral("background.svg"), width(), height(), devicePixelRatioF());

    createControls();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createControls() {
    // Pictures at the screen's pixel density, so nothing is enlarged on a dense screen.
    const qreal ratio = devicePixelRatioF();

    // Drawn controls first, so the boxes and buttons stand above them.
    Image2 =
        placeSvgImage(this, QStringLiteral("Image2"), headerBarArtwork(), 2850, 630, 7125, 345);
    Label2 = placeTitle(this, QStringLiteral("Label2"),
                        QStringLiteral("Прочтите, прежде чем начать!"), 2970, 690, 6450, 255);
    Shape1 = placeControl<OutlineShape>(this, QStringLiteral("Shape1"), 2835, 630, 7155, 6210);
    Shape1->setBorderColor(syscolor::ButtonShadow);
    // Never shown: the logo printed at the head of every page, at its 260 x 36 pixels.
    Image3 = placeImage(this, QStringLiteral("Image3"),
                        artwork::render(QStringLiteral("logo.svg"), 260, 36), 75, -330, 3900, 540);
    Image3->setVisible(false);
    Image2->installEventFilter(this);
    Label2->installEventFilter(this);

    // Tab follows the screen and the order of making: the print and About buttons at the top,
    // then the menu pane, then the section shown, made last.
    XPButton3 = placeButton(this, QStringLiteral("XPButton3"), QStringLiteral("     Печать"), 7230,
                            75, 1125, 375);
    XPButton3->setPicture(artwork::render(QStringLiteral("print.svg"), 16, 16, ratio));
    // Disabled from the start: a stored -1 equals the initial section number, so that switch
    // stops before it disables the button, and there is nothing to print.
    XPButton3->setEnabled(false);
    connect(XPButton3, &XPButton::Click, this, &Form1::XPButton3_Click);

    XPButton2 = placeButton(this, QStringLiteral("XPButton2"), QStringLiteral("    О программе"),
                            8445, 75, 1530, 375);
    XPButton2->setPicture(artwork::render(QStringLiteral("about.svg"), 16, 16, ratio));
    connect(XPButton2, &XPButton::MouseDown, this, [this] { XPButton2_MouseDown(); });

    Picture1 = placeControl<QWidget>(this, QStringLiteral("Picture1"), 90, 630, 2640, 6420);
    fillWhite(Picture1);

    Image1 =
        placeSvgImage(Picture1, QStringLiteral("Image1"), headerBarArtwork(), -90, 0, 2970, 330);
    Label1 =
        placeTitle(Picture1, QStringLiteral("Label1"), QStringLiteral("Меню"), 165, 60, 2385, 255);
    Shape2 = placeControl<OutlineShape>(Picture1, QStringLiteral("Shape2"), 0, 0, 2640, 6210);
    Shape2->setBorderColor(syscolor::ButtonShadow);

    Mail[0] = placeControl<LinkLabel>(Picture1, QStringLiteral("Mail(0)"), 105, 5880, 2400, 270);
    Mail[0]->setText(QStringLiteral("Сообщить об ошибке"));
    Mail[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(Mail[0], &LinkLabel::clicked, this, &Form1::Mail_Click);

    const std::span<const SectionRow> sections = Sections();
    for (int i = 0; i < int(sections.size()); ++i) {
        const SectionRow& row = sections[i];
        XPButton* b = placeButton(Picture1, QStringLiteral("XPButton1(%1)").arg(i),
                                  QString::fromUtf8(row.caption), 90, row.menuTop, 2460, 435);
        b->setToolTip(QString::fromUtf8(row.toolTip));
        b->setTextAlignH(XPButton::AlignLeft);
        b->setPicture(svgPicture(QString::fromUtf8(row.picture), {24, 24}, ratio));
        connect(b, &XPButton::Click, this, [this, i] { XPButton1_Click(short(i)); });
        XPButton1.append(b);
    }
    // The menu buttons stand in the order of their tops; tab follows the screen.
    QList<int> screenOrder(XPButton1.size());
    std::iota(screenOrder.begin(), screenOrder.end(), 0);
    std::stable_sort(screenOrder.begin(), screenOrder.end(),
                     [&](int a, int b) { return sections[a].menuTop < sections[b].menuTop; });
    for (qsizetype k = 0; k + 1 < screenOrder.size(); ++k)
        setTabOrder(XPButton1[screenOrder[k]], XPButton1[screenOrder[k + 1]]);

    Picture2 = placeControl<QWidget>(this, QStringLiteral("Picture2"), 2850, 960, 7125, 5865);
    fillWhite(Picture2);
}

void Form1::Form_Load() {
    m_appName = QStringLiteral("Orvel_Programming");
    m_sectionName = QStringLiteral("Marquetrix");
    setWindowTitle(DesignCaption + QLatin1Char(' ') + core::version());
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

void Form1::unloadActiveSection() {
    delete m_activeSection.data();
    m_activeSection = nullptr;
}

void Form1::XPButton1_Click(short Index) {
    if (Index == m_currentSection)
        return;
    XPButton3->setEnabled(false);
    const std::span<const SectionRow> sections = Sections();
    const bool known = Index >= 0 && Index < short(sections.size());
    for (XPButton* b : XPButton1)
        b->setIsPressed(false);
    if (known)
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
    if (!known)
        return; // the pointer comes back with the guard

    const SectionRow& row = sections[Index];
    SectionWindow* section = row.create(m_memory, Picture2);
    m_activeSection = section;

    Label2->setText(XPButton1[Index]->Caption().trimmed());
    XPButton3->setVisible(row.prints);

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
