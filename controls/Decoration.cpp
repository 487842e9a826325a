#include "controls/Decoration.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char Property[] = "decorative";

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(Property).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

void markDecorative(QWidget* widget) {
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    widget->setProperty(Property, true);
    // An interface Qt made already (some controls announce changes while they are built) is
    // dropped, so that the next one asked for is the filler.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != QAccessible::Client)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool isDecorative(const QWidget* widget) {
    return widget->property(Property).toBool();
}
