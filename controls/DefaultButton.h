#pragma once

class QKeyEvent;
class XPButton;

// The dialogs' default button: Enter that no control took for itself presses it, as in any
// dialog of the desktop. True when the key was Enter (taken, even if the button is disabled).
bool pressDefaultOnEnter(QKeyEvent* event, XPButton* defaultButton);
