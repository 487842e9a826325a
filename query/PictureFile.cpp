#include "query/PictureFile.h"

#include "barcodes/ReaderCodes.h"
#include "core/FileErrors.h"
#include "core/FileRead.h"
#include "pictures/ReaderJob.h"
#include "query/Output.h"
#include "query/Status.h"

#include <QFile>
#include <cstdlib>
#include <optional>

namespace query {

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
    std::optional<pictures::Answer> answer =
        readPictureFile(pictures::BarcodeRequest, path, &reading.failure);
    // Without a product code, once more for a 2-D code or a Code 128: looking for those takes
    // several times as long, so the reader does it only when asked.
    if (answer && pictures::CodeOf(*answer) == std::nullopt)
        answer = readPictureFile(pictures::MarkingRequest, path, &reading.failure);
    if (!answer)
        return reading;
    if (const std::optional<barcodes::FoundCode> found = barcodes::CodeFrom(*answer)) {
        reading.type = found->type;
        reading.digits = found->digits;
    }
    reading.dataCode = barcodes::DataCodeFrom(*answer);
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
