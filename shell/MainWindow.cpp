#include "shell/MainWindow.h"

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
#include "shell/AboutDialog.h"
#include "shell/Artwork.h"
#include "shell/ErrorReport.h"
#include "shell/Settings.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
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
    setTextColor(label, colors::Black);
    return label;
}

// The main window is a window to assistive tools (a plain widget would be a filler), named by
// its title.
QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object) {
    if (className == QLatin1String("MainWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

XPButton* placeButton(QWidget* parent, const QString& name, const QString& caption, int left,
                      int top, int width, int height) {
    auto* button = placeControl<XPButton>(parent, name, left, top, width, height);
    button->setFont(tahomaFont(8.25));
    button->setCaption(caption);
    button->setPictureAlignH(XPButton::AlignLeft);
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(accessibleMainWindow), true);
    Q_UNUSED(accessible);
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
    // Drawn straight onto the window, not kept as a picture of the whole window, which would
    // be a window's worth of memory filled before the first paint. It covers every pixel, so
    // Qt need not clear the window first.
    m_background = new QSvgRenderer(QStringLiteral(":/shell/background.svg"), this);
    setAttribute(Qt::WA_OpaquePaintEvent);

    createControls();
    openLastSection();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
    // Pictures at the screen's pixel density, so nothing is enlarged on a dense screen.
    const qreal ratio = devicePixelRatioF();

    // Drawn controls first, so the boxes and buttons stand above them.
    m_contentHeader =
        placeSvgImage(this, QStringLiteral("Image2"), headerBarArtwork(), 2850, 630, 7125, 345);
    m_sectionTitle =
        placeTitle(this, QStringLiteral("Label2"), QStringLiteral("Прочтите, прежде чем начать!"),
                   2970, 690, 6450, 255);
    m_contentFrame =
        placeControl<OutlineShape>(this, QStringLiteral("Shape1"), 2835, 630, 7155, 6210);
    m_contentFrame->setBorderColor(syscolor::ButtonShadow);
    m_contentHeader->installEventFilter(this);
    m_sectionTitle->installEventFilter(this);

    // Tab follows the screen and the order of making: the print and About buttons at the top,
    // then the menu pane, then the section shown, made last.
    m_printButton = placeButton(this, QStringLiteral("XPButton3"), QStringLiteral("     Печать"),
                                7230, 75, 1125, 375);
    m_printButton->setPicture(artwork::render(QStringLiteral("print.svg"), 16, 16, ratio));
    // Disabled from the start: a stored -1 equals the initial section number, so that switch
    // stops before it disables the button, and there is nothing to print.
    m_printButton->setEnabled(false);
    connect(m_printButton, &XPButton::clicked, this, &MainWindow::openPrintDialog);

    m_aboutButton = placeButton(this, QStringLiteral("XPButton2"),
                                QStringLiteral("    О программе"), 8445, 75, 1530, 375);
    m_aboutButton->setPicture(artwork::render(QStringLiteral("about.svg"), 16, 16, ratio));
    connect(m_aboutButton, &XPButton::clicked, this, [this] { showAbout(); });

    m_menuPane = placeControl<QWidget>(this, QStringLiteral("Picture1"), 90, 630, 2640, 6420);
    setBackColor(m_menuPane, colors::White);

    m_menuHeader =
        placeSvgImage(m_menuPane, QStringLiteral("Image1"), headerBarArtwork(), -90, 0, 2970, 330);
    m_menuTitle = placeTitle(m_menuPane, QStringLiteral("Label1"), QStringLiteral("Меню"), 165, 60,
                             2385, 255);
    m_menuFrame =
        placeControl<OutlineShape>(m_menuPane, QStringLiteral("Shape2"), 0, 0, 2640, 6210);
    m_menuFrame->setBorderColor(syscolor::ButtonShadow);

    // The menu buttons are made in the order of their tops, so that Tab and assistive tools
    // meet them as the screen shows them; the report link under them comes last.
    const std::span<const SectionRow> sections = Sections();
    QList<int> screenOrder(qsizetype(sections.size()));
    std::iota(screenOrder.begin(), screenOrder.end(), 0);
    std::stable_sort(screenOrder.begin(), screenOrder.end(),
                     [&](int a, int b) { return sections[a].menuTop < sections[b].menuTop; });
    m_sectionButtons.resize(screenOrder.size());
    for (int i : screenOrder) {
        const SectionRow& row = sections[i];
        XPButton* b = placeButton(m_menuPane, QStringLiteral("XPButton1(%1)").arg(i),
                                  QString::fromUtf8(row.caption), 90, row.menuTop, 2460, 435);
        b->setToolTip(QString::fromUtf8(row.toolTip));
        b->setTextAlignH(XPButton::AlignLeft);
        b->setPicture(svgPicture(QString::fromUtf8(row.picture), {24, 24}, ratio));
        b->setCheckable(true);
        connect(b, &XPButton::clicked, this, [this, i] { showSection(short(i)); });
        m_sectionButtons[i] = b;
    }

    m_reportLink =
        placeControl<LinkLabel>(m_menuPane, QStringLiteral("Mail(0)"), 105, 5880, 2400, 270);
    m_reportLink->setText(QStringLiteral("Сообщить об ошибке"));
    m_reportLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(m_reportLink, &LinkLabel::clicked, this, &MainWindow::reportError);

    m_contentPane = placeControl<QWidget>(this, QStringLiteral("Picture2"), 2850, 960, 7125, 5865);
    setBackColor(m_contentPane, colors::White);

    // Assistive tools list the controls in the order of the children: the top buttons first,
    // then the menu, then the content pane's header and the section. None of these overlap,
    // so lowering them changes nothing on the screen.
    m_menuPane->lower();
    m_aboutButton->lower();
    m_printButton->lower();
}

void MainWindow::openLastSection() {
    m_appName = QStringLiteral("Orvel_Programming");
    m_sectionName = QStringLiteral("Marquetrix");
    setWindowTitle(DesignCaption + QLatin1Char(' ') + core::version());
    m_currentSection = -1;
    enableAllSections();
    const QString stored = settings::GetSetting(m_appName, m_sectionName, QStringLiteral("Lastmod"),
                                                QStringLiteral("0"));
    showSection(toSectionNumber(stored));
}

void MainWindow::closeWindow() {
    settings::SaveSetting(m_appName, m_sectionName, QStringLiteral("LastMod"),
                          QString::number(m_lastShownSection));
    if (m_activeSection && m_activeSection->isVisible())
        unloadActiveSection();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    closeWindow();
    event->accept();
}

void MainWindow::enableAllSections() {
    for (XPButton* b : m_sectionButtons)
        b->setEnabled(true);
    m_sectionTitle->setText(QString());
}

void MainWindow::unloadActiveSection() {
    delete m_activeSection.data();
    m_activeSection = nullptr;
}

void MainWindow::showSection(short index) {
    if (index == m_currentSection)
        return;
    m_printButton->setEnabled(false);
    const std::span<const SectionRow> sections = Sections();
    const bool known = index >= 0 && index < short(sections.size());
    for (XPButton* b : m_sectionButtons)
        b->setLatched(false);
    if (known)
        m_sectionButtons[index]->setLatched(true);
    WaitCursor hourglass;
    m_currentSection = index;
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

    const SectionRow& row = sections[index];
    SectionWindow* section = row.create(m_memory, m_contentPane);
    m_activeSection = section;

    m_sectionTitle->setText(m_sectionButtons[index]->caption().trimmed());
    m_printButton->setVisible(section->printout() != nullptr);

    // The section loads now; it may already have something to print.
    connect(section, &SectionWindow::printAvailable, m_printButton,
            [this] { m_printButton->setEnabled(true); });
    section->load();
    // Embedded as a frameless child filling the content pane.
    if (section->isWindow())
        section->setParent(m_contentPane, Qt::Widget);
    section->setGeometry(m_contentPane->rect());
    section->show();

    if (isVisible())
        activateWindow();
    // The new section's first field, as before buttons could take the focus; a menu button
    // pressed from the keyboard keeps it.
    if (sectionFocus)
        focusActiveSection(Qt::OtherFocusReason);
    hourglass.restore();
    m_lastShownSection = index;
}

void MainWindow::focusActiveSection(Qt::FocusReason reason) {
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == m_contentHeader || watched == m_sectionTitle))
        focusActiveSection(Qt::MouseFocusReason);
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_background->render(&p, QRectF(rect()));
}

void MainWindow::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::openPrintDialog() {
    PrintDialog dialog([this] { printActiveSection(); }, this);
    dialog.exec();
}

QImage MainWindow::printLogo() const {
    // At its 260 x 36 pixels; never shown.
    return artwork::render(QStringLiteral("logo.svg"), 260, 36).toImage();
}

void MainWindow::printActiveSection() {
    printing::PrintInfo(printLogo(), m_activeSection ? m_activeSection->printout() : nullptr, this);
}

void MainWindow::reportError() {
    ErrorReport(this);
}
