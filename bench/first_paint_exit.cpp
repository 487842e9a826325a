// Preloaded into a Qt program by tools/bench-start: ends the process as soon as its first
// paint is done, so that the processor time of the whole process is the time to that paint.
// Qt calls the startup function below from QCoreApplication's constructor.
#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaintExit : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Queued: the paint under way, and the rest of its window's, finish first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
};

void watchFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintExit);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
