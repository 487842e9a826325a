#include "controls/ArrowKeyGroup.h"

#include <QKeyEvent>
#include <QWidget>
#include <limits>

ArrowKeyGroup::ArrowKeyGroup(const QList<QWidget*>& members, QObject* parent) : QObject(parent) {
    for (QWidget* w : members) {
        m_members.append(w);
        w->installEventFilter(this);
    }
    if (!members.isEmpty())
        setStop(members.front());
}

void ArrowKeyGroup::setStop(QWidget* member) {
    m_stop = member;
    for (const QPointer<QWidget>& w : m_members)
        if (w)
            w->setFocusPolicy(w == member ? Qt::TabFocus : Qt::NoFocus);
}

bool ArrowKeyGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* member = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn) {
        if (member != m_stop)
            setStop(member);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return false;
    }
    if (QWidget* next = neighbour(member, key->key())) {
        setStop(next);
        // As Tab would: the focus mark shows.
        next->setFocus(Qt::TabFocusReason);
    }
    return true;
}

// The nearest visible, enabled member in the key's direction: along the row for Left and
// Right, in the next row up or down (nearest across) for Up and Down.
QWidget* ArrowKeyGroup::neighbour(QWidget* from, int key) const {
    QList<QWidget*> usable;
    for (const QPointer<QWidget>& w : m_members)
        if (w && w->isVisibleTo(w->parentWidget()) && w->isEnabled())
            usable.append(w);
    if (usable.isEmpty())
        return nullptr;
    if (key == Qt::Key_Home)
        return usable.front();
    if (key == Qt::Key_End)
        return usable.back();

    const QPoint at = from->geometry().center();
    QWidget* best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (QWidget* w : usable) {
        if (w == from)
            continue;
        const QPoint c = w->geometry().center();
        const int dx = c.x() - at.x();
        const int dy = c.y() - at.y();
        const bool sameRow = std::abs(dy) < from->height() / 2;
        long long score = 0;
        switch (key) {
        case Qt::Key_Left:
            if (!sameRow || dx >= 0)
                continue;
            score = -dx;
            break;
        case Qt::Key_Right:
            if (!sameRow || dx <= 0)
                continue;
            score = dx;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (sameRow || (key == Qt::Key_Up ? dy > 0 : dy < 0))
                continue;
            // The nearest row first, then the nearest place across it.
            score = 1'000'000LL * std::abs(dy) + std::abs(dx);
            break;
        default:
            continue;
        }
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    return best;
}
