#include "query/DrawnPicture.h"

#include "barcodes/BmpFile.h"
#include "barcodes/DrawBarCode.h"
#include "core/FileErrors.h"
#include "query/Output.h"
#include "query/Status.h"

#include <QGuiApplication>
#include <cstdlib>

namespace query {
namespace {

// While the platform starts, its complaints are no concern of the user's, except the one that
// ends the program: a platform that is missing or will not start.
void startupMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    Complain(QStringLiteral("рисунок не сохранён: платформа Qt «offscreen» недоступна (её даёт "
                            "пакет qt6-qpa-plugins)"));
    std::_Exit(Usage);
}

} // namespace

std::unique_ptr<QCoreApplication> StartDrawingApplication(const char* programPath) {
    // The command line is the program's own; Qt sees only the platform it is to use.
    static char program[4096];
    qstrncpy(program, programPath, sizeof program);
    static char platformOption[] = "-platform";
    static char platformName[] = "offscreen";
    static char* argv[] = {program, platformOption, platformName, nullptr};
    static int argc = 3;

    const QtMessageHandler previous = qInstallMessageHandler(startupMessage);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}

QString WriteBarcodePicture(const barcodes::BarcodeDrawing& drawing, const QString& path) {
    const barcodes::WriteResult result =
        barcodes::writeBmpFile(barcodes::RenderBarCode(drawing), path);
    if (result.ok())
        return QString();
    if (!fileio::isSystemError(result.error))
        return QStringLiteral("рисунок не сохранён в «%1»: %2").arg(path, result.description);
    return QStringLiteral("рисунок не сохранён в «%1»: Ошибка %2: %3")
        .arg(path)
        .arg(result.error)
        .arg(result.description);
}

} // namespace query
