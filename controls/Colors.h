#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

// Colour values as the window definitions give them: &H00BBGGRR& for RGB, or
// &H80000000& plus a system colour index.
using OleColor = std::uint32_t;

namespace syscolor {
inline constexpr OleColor ButtonFace = 0x8000000F;
inline constexpr OleColor ButtonText = 0x80000012;
inline constexpr OleColor Highlight = 0x8000000D;
inline constexpr OleColor ButtonShadow = 0x80000010;
inline constexpr OleColor Highlight3D = 0x80000014;
inline constexpr OleColor InactiveCaption = 0x80000003;
} // namespace syscolor

inline constexpr OleColor rgbValue(int r, int g, int b) {
    return OleColor(r) | (OleColor(g) << 8) | (OleColor(b) << 16);
}

// The plain colours the windows and printouts share by name.
namespace colors {
inline constexpr OleColor Black = rgbValue(0, 0, 0);
inline constexpr OleColor White = rgbValue(255, 255, 255);
inline constexpr OleColor Red = rgbValue(255, 0, 0);
inline constexpr OleColor DarkRed = rgbValue(192, 0, 0);  // warnings, a bad verdict
inline constexpr OleColor DarkBlue = rgbValue(0, 0, 192); // a good verdict
} // namespace colors

// Resolves a colour value to &H00BBGGRR&; system references go through the application
// palette. An unknown reference or a malformed value gives 0 (black).
std::uint32_t TranslateColor(OleColor value);

// The same as a QColor, for painting.
QColor toQColor(OleColor value);
inline OleColor fromQColor(const QColor& c) {
    return rgbValue(c.red(), c.green(), c.blue());
}

// The text colour of a label or other control, as a window definition gives it.
void setTextColor(QWidget* control, OleColor value);
// The background colour of a control that fills its own background (a picture box, a panel).
void setBackColor(QWidget* control, OleColor value);
// The background of a text field (its base), such as a read-only description.
void setFieldColor(QWidget* control, OleColor value);
