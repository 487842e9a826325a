// The yardstick for the program's start: a bare Qt Widgets window that shows one label.
// tools/bench-start runs it and marquetrix alternately and compares their processor time.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Orvel Marquetrix"));
    label.show();
    return QApplication::exec();
}
