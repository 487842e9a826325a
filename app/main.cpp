#include "controls/WindowFont.h"
#include "shell/AppFonts.h"
#include "shell/Form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvel Marquetrix"));
    QApplication::setOrganizationName(QStringLiteral("Orvel_Programming"));
    registerWineTahoma();
    QApplication::setFont(tahomaFont(8.25));
    Form1 window;
    window.show();
    return app.exec();
}
