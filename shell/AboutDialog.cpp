#include "shell/AboutDialog.h"

#include "controls/Colors.h"
#include "controls/DefaultButton.h"
#include "controls/Geometry.h"
#include "controls/LinkLabel.h"
#include "controls/Panel3d.h"
#include "controls/ShellOpen.h"
#include "controls/SvgPicture.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"
#include "core/BuildInfo.h"
#include "core/Version.h"
#include "shell/Artwork.h"
#include "shell/ErrorReport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

const QColor LinkBlue(0, 0, 255);
const QColor LinkRed(255, 0, 0);

// Every label of the window is black; the captions are bold.
QLabel* placeText(QWidget* parent, const QString& name, const QString& text, bool bold, int left,
                  int top, int width, int height) {
    QLabel* label = bold ? placeBoldLabel(parent, name, text, left, top, width, height)
                         : placeLabel(parent, name, text, left, top, width, height);
    setTextColor(label, rgbValue(0, 0, 0));
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("О программе"));
    setFont(tahomaFont(8.25));
    setFixedSize(twips::size(6285, 4155));
    // White behind the drawn background, which fills the window.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(colors::White));
    setPalette(pal);
    // Moving the pointer over the window itself clears the links' hover look.
    setMouseTracking(true);
    m_background = artwork::render(QStringLiteral("aboutbackground.svg"), width(), height(),
                                   devicePixelRatioF());
    // Centred on the screen, not on the main window.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    createControls();
    showBuildInfo();
}

void AboutDialog::createControls() {
    placeSvgImage(this, QStringLiteral("Image1"), headerBarArtwork(), 990, -15, 5475, 345);
    placeText(this, QStringLiteral("Label1"), QStringLiteral("О программе \"Orvel Marquetrix\""),
              true, 1050, 30, 3870, 255);

    placeControl<Panel3d>(this, QStringLiteral("Panel3d2"), 960, 0, 30, 4320);
    placeControl<Panel3d>(this, QStringLiteral("Panel3d5"), 960, 300, 5460, 30);

    placeText(this, QStringLiteral("Label2"), QStringLiteral("Версия:"), true, 1065, 405, 750, 300);
    m_version = placeText(this, QStringLiteral("Label3"), QStringLiteral("X.X.X"), true, 1845, 405,
                          2895, 300);
    placeControl<Panel3d>(this, QStringLiteral("Panel3d1"), 1035, 705, 5160, 30);

    placeText(this, QStringLiteral("Label4"), QStringLiteral("Автор:"), true, 1065, 825, 840, 225);
    m_author = placeText(this, QStringLiteral("Label5"), QStringLiteral("Автор"), false, 1065, 1110,
                         4980, 255);
    placeControl<Panel3d>(this, QStringLiteral("Panel3d3"), 1035, 1485, 5160, 30);
    placeControl<Panel3d>(this, QStringLiteral("Panel3d4"), 1035, 2580, 5160, 30);

    QLabel* notice =
        placeText(this, QStringLiteral("Label7"),
                  QStringLiteral("Все материалы предоставлены под редакцией разработчика. "
                                 "Если Вы имеете исключительные права на представленные в "
                                 "программе материалы и не желаете их распространения через "
                                 "наш программный продукт, свяжитесь с нами через "
                                 "предоставленный адрес электронной почты."),
                  false, 1035, 2670, 5205, 705);
    notice->setFont(tahomaFont(6.75));
    notice->setWordWrap(true);
    placeControl<Panel3d>(this, QStringLiteral("Panel3d6"), 1035, 3435, 5160, 30);

    placeText(this, QStringLiteral("Label11"), QStringLiteral("Сайт:"), true, 1125, 3525, 525, 195);
    m_links[1] = placeControl<LinkLabel>(this, QStringLiteral("Mail(1)"), 1830, 3525, 1500, 255);
    m_links[1]->setText(QString::fromUtf8(buildinfo::SiteHost));
    m_links[1]->setToolTip(QString::fromUtf8(buildinfo::SiteUrl));
    placeText(this, QStringLiteral("Label12"), QStringLiteral("E-mail:"), true, 1125, 3825, 600,
              195);
    m_links[0] = placeControl<LinkLabel>(this, QStringLiteral("Mail(0)"), 1830, 3825, 1560, 255);
    m_links[0]->setText(QString::fromUtf8(buildinfo::SupportEmail));
    m_links[0]->setToolTip(SupportMailTarget());
    for (int i = 0; i < 2; ++i) {
        m_links[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        connect(m_links[i], &LinkLabel::mouseDown, this, [this, i] { onLinkPressed(i); });
        connect(m_links[i], &LinkLabel::mouseMoved, this, [this, i] { onLinkHovered(i); });
        connect(m_links[i], &LinkLabel::mouseUp, this, &AboutDialog::resetLinks);
    }

    m_okButton = placeControl<XPButton>(this, QStringLiteral("Command2"), 4695, 3630, 1470, 390);
    m_okButton->setFont(tahomaFont(8.25));
    m_okButton->setCaption(QStringLiteral("Ok"));
    m_okButton->setDrawNoHoverThinLine(true);
    connect(m_okButton, &XPButton::clicked, this, &QDialog::close);
    // The window opens with "Ok" focused, so that Enter closes it as before the links took
    // the focus.
    m_okButton->setFocus(Qt::OtherFocusReason);

    // The window sees every key before its controls.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void AboutDialog::showBuildInfo() {
    m_version->setText(core::version());
    m_version->setAccessibleName(m_version->text().trimmed());
    m_author->setText(QString::fromUtf8(buildinfo::AuthorLine));
}

void AboutDialog::resetLinks() {
    for (LinkLabel* link : m_links)
        link->setLook(LinkBlue, false);
}

void AboutDialog::onLinkPressed(int index) {
    m_links[index]->setLook(toQColor(syscolor::Highlight), m_links[index]->underlined());
    shellopen::open(m_links[index]->toolTip());
}

void AboutDialog::onLinkHovered(int index) {
    for (int i = 0; i < int(m_links.size()); ++i) {
        if (i != index)
            m_links[i]->setLook(LinkBlue, false);
    }
    m_links[index]->setLook(LinkRed, true);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    if (!pressDefaultOnEnter(event, m_okButton))
        QDialog::keyPressEvent(event);
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event) {
    resetLinks();
    QDialog::mouseMoveEvent(event);
}

void AboutDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(rect(), m_background);
}
