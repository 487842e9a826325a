#include "controls/XPButtonAccessible.h"

#include "controls/ButtonLayout.h"
#include "controls/XPButton.h"

#include <QKeySequence>

XPButtonAccessible::XPButtonAccessible(XPButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

XPButton* XPButtonAccessible::button() const {
    return static_cast<XPButton*>(widget());
}

QString XPButtonAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // The leading blanks of the menu captions only make room for the picture.
        return controls::CaptionAsShown(button()->caption()).trimmed();
    case QAccessible::Accelerator:
        if (const auto key = button()->accessKey())
            return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->toUpper().unicode())))
                .toString(QKeySequence::NativeText);
        return {};
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State XPButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isLatched() || button()->isDown();
    if (button()->isCheckable()) {
        s.checkable = true;
        s.checked = button()->isLatched();
    }
    return s;
}

QStringList XPButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void XPButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // On the next turn of the event loop, as QAbstractButton does: a click that opens a
        // modal window must not keep the assistive tool's call waiting until it closes.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(button(), &XPButton::press, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList XPButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        const QString accelerator = text(QAccessible::Accelerator);
        return accelerator.isEmpty() ? QStringList() : QStringList{accelerator};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

namespace {
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("XPButton") && object && object->isWidgetType())
        return new XPButtonAccessible(static_cast<XPButton*>(object));
    return nullptr;
}
} // namespace

void XPButtonAccessible::install() {
    QAccessible::installFactory(factory);
}
