#pragma once

// The push button's stored properties and private state, shared by its source files.
#include "controls/XPButton.h"

#include <optional>

struct XPButton::State {
    QString caption;
    OleColor textColor = syscolor::ButtonText;
    OleColor hoverColor = syscolor::Highlight;
    OleColor backColor = syscolor::ButtonFace;
    QPixmap picture, pictureHover, picturePressed;
    QSize pictureSize{0, 0}, pictureHoverSize{0, 0}, picturePressedSize{0, 0};
    bool thinLine = false;
    bool noDown = false;
    bool isPressed = false;
    int textH = 0, textV = 0, picH = 0, picV = 0;

    // Nothing paints until the button is first shown.
    bool noRefresh = true;
    bool hovered = false;
    bool held = false;

    std::optional<QChar> accessKey;
    int shortcutId = 0;

    QImage surface;
    int refreshCount = 0;
};
