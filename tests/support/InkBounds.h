#pragma once

// Where a drawing leaves ink on its transparent picture, for the checks that every mark stands
// whole and centred in its box at every pixel density.

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>

// The smallest rectangle of device pixels holding every pixel that is not fully transparent.
inline QRect inkBounds(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// What is wrong with where a picture's ink lies, in device-independent pixels; empty when
// nothing is: the ink keeps at least one pixel clear of every edge and its box is centred
// across within the tolerance.
inline QString inkPlacementProblem(const QImage& picture, double centreTolerance = 2.0) {
    const QRect ink = inkBounds(picture);
    if (ink.isNull())
        return QStringLiteral("no ink");
    const double ratio = picture.devicePixelRatio();
    const double width = picture.width() / ratio;
    const double height = picture.height() / ratio;
    const double left = ink.left() / ratio;
    const double top = ink.top() / ratio;
    const double right = width - (ink.right() + 1) / ratio;
    const double bottom = height - (ink.bottom() + 1) / ratio;
    if (left < 1 || top < 1 || right < 1 || bottom < 1)
        return QStringLiteral("ink within a pixel of the edge: clear %1 left, %2 top, %3 right, "
                              "%4 bottom")
            .arg(left)
            .arg(top)
            .arg(right)
            .arg(bottom);
    const double offCentre = (left - right) / 2;
    if (std::abs(offCentre) > centreTolerance)
        return QStringLiteral("ink %1 px %2 of the centre")
            .arg(std::abs(offCentre))
            .arg(offCentre < 0 ? QStringLiteral("left") : QStringLiteral("right"));
    return {};
}
