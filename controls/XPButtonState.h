#pragma once

// The push button's stored properties and private state, shared by its source files.
#include "controls/XPButton.h"

#include <optional>

struct XPButton::State {
    OleColor textColor = syscolor::ButtonText;
    OleColor hoverColor = syscolor::Highlight;
    OleColor backColor = syscolor::ButtonFace;
    QPixmap picture, pictureHover, picturePressed;
    QSize pictureSize{0, 0}, pictureHoverSize{0, 0}, picturePressedSize{0, 0};
    bool thinLine = false;
    bool noDown = false;
    bool latched = false; // of a button that is not checkable
    XPButton::AlignH textH = XPButton::AlignCenter, picH = XPButton::AlignCenter;
    XPButton::AlignV textV = XPButton::AlignMiddle, picV = XPButton::AlignMiddle;

    // Nothing paints until the button is first shown.
    bool noRefresh = true;
    bool dirty = false; // a change waits for painting
    bool hovered = false;
    bool keyDown = false;   // Space went down on the button and has not come up
    bool focusMark = false; // the keyboard brought the focus here

    std::optional<QChar> accessKey;

    QImage surface;
    QString paintedCaption; // the text the surface shows
    int refreshCount = 0;
};
