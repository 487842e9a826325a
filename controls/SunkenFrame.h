#pragma once

#include "controls/Colors.h"
#include "controls/Decoration.h"
#include "controls/Geometry.h"

#include <QFrame>

// A disabled white text box that only serves as a sunken white frame behind other controls.
inline QFrame* placeSunkenFrame(QWidget* parent, const QString& name, int left, int top, int width,
                                int height) {
    auto* frame = placeControl<QFrame>(parent, name, left, top, width, height);
    markDecorative(frame);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    setBackColor(frame, rgbValue(255, 255, 255));
    frame->setEnabled(false);
    return frame;
}
