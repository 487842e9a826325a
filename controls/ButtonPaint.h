#pragma once

#include "controls/Colors.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <cstdint>

namespace controls {

// The face tint of two colour values, system references resolved first.
std::uint32_t TintColor(OleColor face, OleColor accent, bool strong);

enum class Look { Normal, Hover, Pressed };

// Everything one paint of the push button needs.
struct ButtonFace {
    Look look = Look::Normal;
    bool enabled = true;
    QString caption;
    QFont font;
    OleColor textColor = syscolor::ButtonText;
    OleColor hoverColor = syscolor::Highlight;
    OleColor backColor = syscolor::ButtonFace;
    bool thinLine = false;
    int textAlignH = 0;
    int textAlignV = 0;
    QPixmap picture;        // the one to draw in this look; null for none
    QSize pictureSize;      // its recorded size in pixels
    QPoint pictureTw;       // its place in twips
    bool focusMark = false; // the keyboard focus is on the button
};

// Paints the whole button onto its surface, over what is there (nothing is cleared first).
void paintButton(QImage& surface, const ButtonFace& face);

// The size in pixels a picture is recorded with (0 x 0 for none).
QSize pictureSizePx(const QPixmap& picture);

} // namespace controls
