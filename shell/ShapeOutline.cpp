#include "shell/ShapeOutline.h"

#include <QPainter>

ShapeOutline::ShapeOutline(const QColor& color, QWidget* parent) : QWidget(parent), m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(m_color);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
