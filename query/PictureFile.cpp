#include "query/PictureFile.h"

#include "barcodes/ReaderCodes.h"
#include "core/FileErrors.h"
#include "pictures/PictureLimits.h"
#include "pictures/ReaderJob.h"
#include "pictures/ReadingProblem.h"
#include "query/Output.h"
#include "query/Status.h"
#include "query/Streams.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace query {

namespace {

// A picture named on the command line, opened for the reader: a file opened here by its name's
// bytes without waiting (a named pipe would keep an ordinary open waiting for ever) and handed
// to the reader as its standard input, as the reader opens it; for "-", this program's own
// standard input: handed over when it is a file, else read here once, so that a second
// reading finds it whole. A file that cannot be opened gives no source, with the reason.
class PictureInput {
public:
    explicit PictureInput(const QByteArray& name, QString* failure) {
        if (name == "-") {
            if (StandardInputClosed()) {
                *failure = QStringLiteral("стандартный ввод закрыт");
                return;
            }
            struct stat info;
            if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode)) {
                m_source.descriptor = STDIN_FILENO;
            } else {
                QFile in;
                if (in.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered))
                    m_source.bytes = in.read(pictures::MaxPictureBytes + 1);
            }
            m_ready = true;
            return;
        }
        m_opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat info;
        int error = m_opened < 0 ? errno : ::fstat(m_opened, &info) != 0 ? errno : 0;
        if (error == 0 && S_ISDIR(info.st_mode))
            error = EISDIR;
        else if (error == 0 && !S_ISREG(info.st_mode))
            error = fileio::NotRegularFile;
        if (error != 0) {
            *failure = fileio::reasonText(error, fileio::Access::Read);
            return;
        }
        m_source.descriptor = m_opened;
        m_ready = true;
    }
    ~PictureInput() {
        if (m_opened >= 0)
            ::close(m_opened);
    }
    PictureInput(const PictureInput&) = delete;
    PictureInput& operator=(const PictureInput&) = delete;

    bool ready() const { return m_ready; }

    // The window's reader on the picture, in its process with its limits; its log, in English
    // and for the window's developers, stays out of the results unless asked for. Nothing, with
    // the words of the window in *problem, when the picture could not be looked at.
    std::optional<pictures::Answer> read(const char* request, QString* problem) const {
        const pictures::Answer answer = pictures::ReadPicture(request, m_source);
        *problem = pictures::ReadingProblem(answer);
        if (!problem->isEmpty())
            return std::nullopt;
        return answer;
    }

private:
    pictures::PictureSource m_source;
    int m_opened = -1;
    bool m_ready = false;
};

} // namespace

void SetReaderLog(bool verbose) {
    // Rules of the user's own come first; the reader reads them from its environment.
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        return;
    qputenv("QT_LOGGING_RULES", verbose ? "marquetrix.*.info=true" : "marquetrix.*.warning=false");
}

PictureReading ReadBarcodePicture(const QByteArray& name) {
    PictureReading reading;
    const PictureInput input(name, &reading.failure);
    if (!input.ready())
        return reading;
    std::optional<pictures::Answer> answer = input.read(pictures::BarcodeRequest, &reading.problem);
    // Without a product code, once more for a 2-D code or a Code 128: looking for those takes
    // several times as long, so the reader does it only when asked.
    if (answer && pictures::CodeOf(*answer) == std::nullopt)
        answer = input.read(pictures::MarkingRequest, &reading.problem);
    if (!answer)
        return reading;
    if (const std::optional<barcodes::FoundCode> found = barcodes::CodeFrom(*answer)) {
        reading.type = found->type;
        reading.digits = found->digits;
    }
    reading.dataCode = barcodes::DataCodeFrom(*answer);
    return reading;
}

TextReading ReadPictureText(const QByteArray& name) {
    TextReading reading;
    const PictureInput input(name, &reading.failure);
    if (!input.ready())
        return reading;
    if (const std::optional<pictures::Answer> answer =
            input.read(pictures::TextRequest, &reading.problem))
        reading.text = pictures::TextFrom(*answer).value_or(QString());
    return reading;
}

} // namespace query
