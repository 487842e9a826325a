#include "controls/ButtonPaint.h"

#include "controls/ButtonLayout.h"
#include "controls/Twips.h"

#include <QFontMetrics>
#include <QPainter>

namespace controls {

std::uint32_t TintColor(OleColor face, OleColor accent, bool strong) {
    return TintRgb(TranslateColor(face), TranslateColor(accent), strong);
}

QSize pictureSizePx(const QPixmap& picture) {
    if (picture.isNull())
        return {0, 0};
    return picture.deviceIndependentSize().toSize();
}

namespace {

QColor rgbColor(std::uint32_t rgb) {
    return toQColor(OleColor(rgb));
}

void fillInterior(QPainter& p, const QSize& px, const QColor& c) {
    if (px.width() > 2 && px.height() > 2)
        p.fillRect(QRect(1, 1, px.width() - 2, px.height() - 2), c);
}

void paintRing(QPainter& p, const QSize& px, const QColor& c) {
    const int w = px.width(), h = px.height();
    p.fillRect(QRect(0, 0, w, 1), c);
    p.fillRect(QRect(0, h - 1, w, 1), c);
    p.fillRect(QRect(0, 0, 1, h), c);
    p.fillRect(QRect(w - 1, 0, 1, h), c);
}

// Pixels kept free between a centred caption and a picture beside it.
constexpr int PictureGap = 3;

// The box a centred caption is centred in: the whole box, or where a picture at its left or
// right would come closer to the text than PictureGap, the part beside the picture.
QRect captionRect(const ButtonFace& f, const PixelBox& box) {
    QRect r = box.toRect();
    if (f.textAlignH != 0 || f.picture.isNull() || f.pictureSize.isEmpty())
        return r;
    const int textWidth = QFontMetrics(f.font).horizontalAdvance(CaptionAsShown(f.caption));
    const int pictureLeft = roundHalfEven(f.pictureTw.x() / double(twips::PerPixel));
    const int pictureRight = pictureLeft + f.pictureSize.width(); // one past
    const int textLeft = r.left() + (r.width() - textWidth) / 2;
    if (pictureRight <= r.center().x() && textLeft < pictureRight + PictureGap)
        r.setLeft(pictureRight + PictureGap);
    else if (pictureLeft > r.center().x() && textLeft + textWidth > pictureLeft - PictureGap)
        r.setRight(pictureLeft - PictureGap - 1);
    return r;
}

void drawCaption(QPainter& p, const ButtonFace& f, const PixelBox& box, const QColor& color) {
    if (f.caption.isEmpty() || box.right <= box.left || box.bottom <= box.top)
        return;
    const QRect r = captionRect(f, box);
    p.save();
    p.setClipRect(r);
    p.setFont(f.font);
    p.setPen(color);
    const int flags = int(AlignFlags(f.textAlignH, true) | AlignFlags(f.textAlignV, false)) |
                      Qt::TextSingleLine | Qt::TextShowMnemonic;
    p.drawText(r, flags, f.caption);
    p.restore();
}

// The picture over a box of the face colour, copied at its natural size.
void copyPicture(QPainter& p, const ButtonFace& f, QPoint atTw, const QColor& boxColor) {
    if (f.picture.isNull() || f.pictureSize.isEmpty())
        return;
    const qreal ratio = p.device()->devicePixelRatioF();
    QImage box(f.pictureSize * ratio, QImage::Format_RGB32);
    box.setDevicePixelRatio(ratio);
    box.fill(boxColor);
    {
        QPainter bp(&box);
        bp.drawPixmap(QRect(QPoint(0, 0), f.pictureSize), f.picture);
    }
    const QPoint px(roundHalfEven(atTw.x() / double(twips::PerPixel)),
                    roundHalfEven(atTw.y() / double(twips::PerPixel)));
    p.drawImage(px, box);
}

// A dotted frame inside the ring, in the caption's colour, where the keyboard focus is.
void paintFocusMark(QPainter& p, const QSize& px, const QColor& c) {
    if (px.width() < 6 || px.height() < 6)
        return;
    // The system's dotted focus rectangle: every other button pixel, in a checkerboard, as
    // whole pixels at any density (a dashed pen drew a solid line at twice the density).
    const QRect r(2, 2, px.width() - 4, px.height() - 4);
    const auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 1)
            p.fillRect(x, y, 1, 1, c);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
}

} // namespace

void paintButton(QImage& surface, const ButtonFace& f) {
    if (surface.isNull())
        return;
    // In the button's pixels; the painter draws them at the surface's density.
    const QSize px = surface.deviceIndependentSize().toSize();
    const TextBoxes boxes =
        CaptionBoxes(px.width() * twips::PerPixel, px.height() * twips::PerPixel);
    const QColor back = toQColor(f.backColor);
    const QColor text = toQColor(f.textColor);
    const QColor shadow = toQColor(syscolor::ButtonShadow);
    const QPoint oneDown(twips::PerPixel, twips::PerPixel);

    QPainter p(&surface);
    if (!f.enabled) {
        fillInterior(p, px, back);
        drawCaption(p, f, boxes.b, toQColor(syscolor::Highlight3D));
        drawCaption(p, f, boxes.a, shadow);
        copyPicture(p, f, f.pictureTw, back);
        if (f.thinLine)
            paintRing(p, px, shadow);
        return;
    }
    if (f.look == Look::Pressed) {
        const QColor tint = rgbColor(TintColor(f.backColor, f.hoverColor, true));
        fillInterior(p, px, tint);
        copyPicture(p, f, f.pictureTw + oneDown, tint);
        paintRing(p, px, toQColor(f.hoverColor));
        drawCaption(p, f, boxes.b, text);
        if (f.focusMark)
            paintFocusMark(p, px, text);
        return;
    }
    const bool hover = f.look == Look::Hover;
    const QColor face = hover ? rgbColor(TintColor(f.backColor, f.hoverColor, false)) : back;
    fillInterior(p, px, face);
    copyPicture(p, f, f.pictureTw, face);
    drawCaption(p, f, boxes.a, text);
    paintRing(p, px, hover ? toQColor(f.hoverColor) : (f.thinLine ? shadow : back));
    if (f.focusMark)
        paintFocusMark(p, px, text);
}

} // namespace controls
