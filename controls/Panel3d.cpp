#include "controls/Panel3d.h"

#include "controls/Decoration.h"
#include "controls/Twips.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr int onePx = 15; // fixed in twips, whatever the screen
}

Panel3d::Panel3d(QWidget* parent)
    : QWidget(parent),
      // The design-time lines of a 5265 x 2460 control, until the first resize.
      m_lines{{{{15, 0}, {5220, 0}, syscolor::ButtonShadow},
               {{0, 2445}, {5205, 2445}, syscolor::Highlight3D},
               {{5250, 0}, {5250, 2430}, syscolor::Highlight3D},
               {{0, 0}, {0, 2430}, syscolor::ButtonShadow}}} {
    markDecorative(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3d::placeLines(int w, int h) {
    Line& top = m_lines[0];
    Line& bottom = m_lines[1];
    Line& right = m_lines[2];
    Line& left = m_lines[3];
    top.to.setX(w - onePx);
    right.from.setX(w - onePx);
    right.to.setX(w - onePx);
    right.to.setY(h - onePx);
    bottom.from.setY(h - onePx);
    bottom.to.setY(h - onePx);
    bottom.to.setX(w - onePx + onePx);
    left.to.setY(h - onePx - onePx);
}

void Panel3d::resizeEvent(QResizeEvent*) {
    placeLines(twips::fromPx(width()), twips::fromPx(height()));
}

void Panel3d::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(syscolor::ButtonFace));
    // Each line covers its start pixel up to, not including, its end pixel; later lines lie
    // over earlier ones at the corners.
    for (const Line& l : m_lines) {
        const QPoint a(twips::toPx(l.from.x()), twips::toPx(l.from.y()));
        const QPoint b(twips::toPx(l.to.x()), twips::toPx(l.to.y()));
        const QColor c = toQColor(l.color);
        if (a.y() == b.y())
            p.fillRect(QRect(std::min(a.x(), b.x()), a.y(), std::abs(b.x() - a.x()), 1), c);
        else if (a.x() == b.x())
            p.fillRect(QRect(a.x(), std::min(a.y(), b.y()), 1, std::abs(b.y() - a.y())), c);
    }
}
