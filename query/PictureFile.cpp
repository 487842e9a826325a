#include "query/PictureFile.h"

#include "barcodes/BmpFile.h"
#include "barcodes/DrawBarCode.h"
#include "barcodes/ReaderCodes.h"
#include "core/FileErrors.h"
#include "core/FileRead.h"
#include "pictures/ReaderJob.h"
#include "query/Output.h"
#include "query/Status.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdlib>
#include <optional>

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
    return QStringLiteral("рисунок не сохранён в «%1»: Ошибка %2: %3")
        .arg(path)
        .arg(result.error)
        .arg(result.description);
}

namespace {

// The window's reader on a picture file, in its process with its limits; its log, in English
// and for the window's developers, stays out of the results. A file that cannot be opened is
// told apart from a picture that holds nothing: failure says why, and no answer comes.
std::optional<pictures::Answer> readPictureFile(const char* request, const QByteArray& name,
                                                QString* failure) {
    const QString path = QFile::decodeName(name);
    QFile file;
    if (const int error = fileio::openForReading(file, name)) {
        *failure = fileio::reasonText(error, fileio::Access::Read);
        return std::nullopt;
    }
    file.close();
    qputenv("QT_LOGGING_RULES", "marquetrix.*.warning=false");
    pictures::Answer answer = pictures::ReadPicture(request, pictures::PictureSource{path, {}});
    if (!answer.answered) {
        *failure = QStringLiteral("программа чтения картинок не ответила");
        return std::nullopt;
    }
    return answer;
}

} // namespace

PictureReading ReadBarcodePicture(const QByteArray& path) {
    PictureReading reading;
    const std::optional<pictures::Answer> answer =
        readPictureFile(pictures::BarcodeRequest, path, &reading.failure);
    if (!answer)
        return reading;
    if (const std::optional<barcodes::FoundCode> found = barcodes::CodeFrom(*answer)) {
        reading.type = found->type;
        reading.digits = found->digits;
    }
    return reading;
}

TextReading ReadPictureText(const QByteArray& path) {
    TextReading reading;
    if (const std::optional<pictures::Answer> answer =
            readPictureFile(pictures::TextRequest, path, &reading.failure))
        reading.text = pictures::TextFrom(*answer).value_or(QString());
    return reading;
}

} // namespace query
