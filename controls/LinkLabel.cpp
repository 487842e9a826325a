#include "controls/LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setLook(QColor(0, 0, 255), true);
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
