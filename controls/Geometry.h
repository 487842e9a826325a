#pragma once

#include "controls/Twips.h"

#include <QWidget>

// Places a control the way the window definitions give it: left, top, width, height in twips.
inline void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips::rect(left, top, width, height));
}
