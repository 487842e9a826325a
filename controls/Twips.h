#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Layouts are given in twips; the screen has 15 twips per pixel (96 dpi).
namespace twips {

inline constexpr int PerPixel = 15;

inline int toPx(int tw) {
    return static_cast<int>(std::lround(tw / double(PerPixel)));
}
inline int fromPx(int px) {
    return px * PerPixel;
}
inline QPoint point(int left, int top) {
    return {toPx(left), toPx(top)};
}
inline QSize size(int width, int height) {
    return {toPx(width), toPx(height)};
}
inline QRect rect(int left, int top, int width, int height) {
    return {point(left, top), size(width, height)};
}

} // namespace twips
