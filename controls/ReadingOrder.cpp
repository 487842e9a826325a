#include "controls/ReadingOrder.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>

namespace {

constexpr char Property[] = "readInScreenOrder";

// The shown children in rows: sorted by their tops, a child joins the row of the one that
// opened it while its top lies above the middle of the lower of the two, so a tall list does
// not swallow the controls beside it. Of two children at the same place, the smaller comes
// first: a bold title standing in a note's leading blanks. Hidden children follow in their own
// order.
QWidgetList screenOrder(const QWidget* container) {
    QWidgetList shown;
    QWidgetList hidden;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow())
            (w->isHidden() ? hidden : shown) << w;
    }
    const auto byTop = [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); };
    const auto byLeft = [](const QWidget* a, const QWidget* b) {
        const auto area = [](const QWidget* w) { return qint64(w->width()) * w->height(); };
        if (a->x() != b->x())
            return a->x() < b->x();
        return a->y() != b->y() ? a->y() < b->y() : area(a) < area(b);
    };
    std::stable_sort(shown.begin(), shown.end(), byTop);
    for (auto first = shown.begin(); first != shown.end();) {
        const QWidget* opener = *first;
        auto end = std::next(first);
        while (end != shown.end() &&
               (*end)->y() < opener->y() + std::min(opener->height(), (*end)->height()) / 2)
            ++end;
        std::stable_sort(first, end, byLeft);
        first = end;
    }
    return shown + hidden;
}

class ScreenOrderAccessible : public QAccessibleWidget {
public:
    explicit ScreenOrderAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    int childCount() const override { return int(screenOrder(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = screenOrder(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(screenOrder(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(Property).toBool())
        return new ScreenOrderAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void readInScreenOrder(QWidget* container) {
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    container->setProperty(Property, true);
}
