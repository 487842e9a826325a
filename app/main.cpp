#include "app/CommandLine.h"
#include "core/LargePages.h"
#include "shell/AppFonts.h"
#include "shell/Artwork.h"
#include "shell/MainWindow.h"
#include "shell/QtTranslations.h"

#include <QApplication>
#include <QLoggingCategory>

// Quiet unless asked for: QT_LOGGING_RULES="marquetrix.app.debug=true".
Q_LOGGING_CATEGORY(lcApp, "marquetrix.app", QtInfoMsg)

int main(int argc, char* argv[]) {
    // Read before QApplication, which needs a display: --help and --version answer without.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const AppCommandLine commandLine = ParseAppCommandLine(arguments);
    if (commandLine.action != AppCommandLine::Start)
        return AnswerAppCommandLine(commandLine);

    // The start touches a few megabytes of fresh memory: its widgets and the window's picture
    // of itself, which is 1.2 MB at normal density and four times that at double.
    core::allocateInLargePages(8 << 20);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvel Marquetrix"));
    QApplication::setOrganizationName(QStringLiteral("Orvel_Programming"));
    // The installed desktop entry and icon carry this id; desktops match the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral(MARQUETRIX_APP_ID));
    QApplication::setWindowIcon(artwork::windowIcon());
    setUpFonts();
    loadQtTranslations();
    MainWindow window;
    window.show();
    // Logged from the running event loop, so a start check knows the window is up.
    QMetaObject::invokeMethod(
        &window, [&window] { qCDebug(lcApp) << "main window shown:" << window.windowTitle(); },
        Qt::QueuedConnection);
    return app.exec();
}
