#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Controls laid out in rows that make one Tab stop together, as a toolbar or a grid of
// pictures does: the arrow keys move the focus among them by their places on the screen,
// Home and End to the first and the last; Tab leaves the group. The stop is the member that
// had the focus last, or the one given with setStop().
class ArrowKeyGroup : public QObject {
    Q_OBJECT
public:
    ArrowKeyGroup(const QList<QWidget*>& members, QObject* parent);

    // The member that Tab reaches; the others are left out of the Tab chain.
    void setStop(QWidget* member);
    QWidget* stop() const { return m_stop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* neighbour(QWidget* from, int key) const;

    QList<QPointer<QWidget>> m_members;
    QPointer<QWidget> m_stop;
};
