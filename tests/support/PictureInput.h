#pragma once

// A picture given to a window as a user gives it: dragged from another program, or opened from
// a field's context menu.

#include "controls/FileDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace pictureinput {

// A drag from another program, dragged over the control and let go in its middle. Qt gives
// the events to the innermost widget that takes drops; false when the drag is refused.
inline bool dragAndDrop(QWidget* over, QMimeData* data) {
    QWidget* target = over;
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    if (!target)
        return false;
    const QPoint at = over->mapTo(target, over->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // the picture is read right after the drop ends
    return drop.isAccepted();
}

// Right click in the control, then a click on the last entry of its menu (or the entry with
// the text `entry`), with the open dialog answering `answer`; the menu's entries (separators
// left out).
inline QStringList openFromMenu(QWidget* field, const QString& answer,
                                QList<filedialog::OpenRequest>* requests = nullptr,
                                const QString& entry = QString()) {
    Seam<QString(const filedialog::OpenRequest&)>::Override dialog(
        filedialog::openSeam(), [&](const filedialog::OpenRequest& r) {
            if (requests)
                *requests << r;
            return answer;
        });
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                entries << a->text();
        QAction* open = menu->actions().last();
        for (QAction* a : menu->actions())
            if (!entry.isEmpty() && a->text() == entry)
                open = a;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    return entries;
}

} // namespace pictureinput
