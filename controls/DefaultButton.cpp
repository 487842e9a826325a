#include "controls/DefaultButton.h"

#include "controls/XPButton.h"

#include <QKeyEvent>

bool pressDefaultOnEnter(QKeyEvent* event, XPButton* defaultButton) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    event->accept();
    if (!event->isAutoRepeat() && defaultButton && defaultButton->isVisible())
        defaultButton->press();
    return true;
}
