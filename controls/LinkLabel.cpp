#include "controls/LinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>

namespace {

// What assistive tools see: a link named by its text, pressed like a button.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Later, as a button's press: what the link opens must not keep the caller waiting.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(static_cast<LinkLabel*>(widget()), &LinkLabel::activate,
                                      Qt::QueuedConnection);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

bool isActivateKey(const QKeyEvent* e) {
    const bool key =
        e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    return key && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(factory), true);
    Q_UNUSED(accessible);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setLook(QColor(0, 0, 255), true);
}

void LinkLabel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void LinkLabel::setAlignment(Qt::Alignment alignment) {
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

QSize LinkLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return fontMetrics().size(0, m_text) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize LinkLabel::minimumSizeHint() const {
    return sizeHint();
}

void LinkLabel::setLook(const QColor& color, bool underline) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

QColor LinkLabel::color() const {
    return palette().color(QPalette::WindowText);
}

bool LinkLabel::underlined() const {
    return font().underline();
}

void LinkLabel::activate() {
    if (!isEnabled())
        return;
    QPointer<LinkLabel> self(this);
    Q_EMIT mouseDown();
    if (self)
        Q_EMIT mouseUp();
    if (self)
        Q_EMIT clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    event->accept();
    Q_EMIT mouseDown();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseMoved();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is the left button, as everywhere on the desktop; other buttons only press.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    Q_EMIT mouseUp();
    if (click)
        Q_EMIT clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (!isActivateKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        activate();
}

// The focus mark, a dotted frame in the link's colour, hugs the text, which may fill only part
// of the label. Drawn here, not by the style, which draws it only after a Tab in the window.
void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(m_alignment), palette(), isEnabled(),
                          m_text, QPalette::WindowText);
    if (!hasFocus())
        return;
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const QRect textRect =
        style()->itemTextRect(fontMetrics(), contentsRect(), int(m_alignment), true, m_text);
    painter.drawRect(textRect.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
}
