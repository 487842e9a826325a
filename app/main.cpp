#include "shell/Form1.h"
#include "shell/WindowFont.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace {

// The Tahoma of fonts-wine has Cyrillic letters but is not known to fontconfig; register it
// with the application when it is there, otherwise fontconfig's fallback stands in.
void registerTahoma() {
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvel Marquetrix"));
    QApplication::setOrganizationName(QStringLiteral("Orvel_Programming"));
    registerTahoma();
    QApplication::setFont(tahomaFont(8.25));
    Form1 window;
    window.show();
    return app.exec();
}
