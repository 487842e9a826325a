#include "phonecodes/OutlineShape.h"

#include <QPainter>

namespace phonecodes {

OutlineShape::OutlineShape(OleColor color, QWidget* parent) : QWidget(parent), m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(toQColor(m_color));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace phonecodes
