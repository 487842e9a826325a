// Preloaded into a Qt program by tools/bench-yardsticks: after the first paint it prints the
// process's peak resident memory, then presses the menu buttons named in MEMORY_WALK (section
// numbers, e.g. "4 1 2 3"), one after another, each once the last section has painted, and
// prints the peak after each. A program without such buttons (the bare window) prints the
// first line only. Lines go to standard error: "<step> <peak kB>".
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

long statusKilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QWidget* findWidget(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name)
            return top;
        if (auto* child = top->findChild<QWidget*>(name))
            return child;
    }
    return nullptr;
}

// A press and a release in the button's middle, as a user's click arrives.
void click(QWidget* button) {
    const QPointF middle = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
}

class MemoryWalk : public QObject {
public:
    MemoryWalk() {
        for (const QByteArray& step : qgetenv("MEMORY_WALK").split(' ')) {
            if (!step.isEmpty())
                m_steps.append(QString::fromLatin1(step));
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_waiting) {
            m_waiting = true;
            // Let the paint under way and the rest of its window's finish, and any section
            // opened after it load.
            QTimer::singleShot(50, [this] { next(); });
        }
        return false;
    }

private:
    void next() {
        std::fprintf(stderr, "%s %ld heap %zu anon %ld file %ld\n", qPrintable(m_done),
                     peakKilobytes(), mallinfo2().uordblks / 1024, statusKilobytes("RssAnon:"),
                     statusKilobytes("RssFile:"));
        QWidget* button = nullptr;
        while (!m_steps.isEmpty() && !button) {
            m_done = QStringLiteral("section-%1").arg(m_steps.takeFirst());
            button = findWidget(QStringLiteral("XPButton1(%1)").arg(m_done.mid(8)));
        }
        if (!button) {
            std::fflush(nullptr);
            _exit(0);
        }
        click(button);
        m_waiting = false;
    }

    QStringList m_steps;
    QString m_done = QStringLiteral("start");
    bool m_waiting = false;
};

void watchPaints() {
    QCoreApplication::instance()->installEventFilter(new MemoryWalk);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchPaints)
