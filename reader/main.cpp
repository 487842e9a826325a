#include "pictures/Logging.h"
#include "pictures/Protocol.h"
#include "reader/JpegBarcode.h"
#include "reader/Limits.h"
#include "reader/StandardInput.h"

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The full reader, installed beside this program.
std::string fullReader() {
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path = length > 0 ? std::string(self, size_t(length)) : std::string();
    return path.substr(0, path.rfind('/') + 1) + "marquetrix-reader-full";
}

// Hands the bytes already read from standard input on to the full reader, as its standard
// input: a file in memory in place of the pipe.
bool passOn(const QByteArray& input) {
    const int fd = ::memfd_create("picture", 0);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    while (written < input.size()) {
        const ssize_t n = ::write(fd, input.constData() + written, size_t(input.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += n;
    }
    const bool ok = ::lseek(fd, 0, SEEK_SET) == 0 && ::dup2(fd, STDIN_FILENO) == STDIN_FILENO;
    ::close(fd);
    return ok;
}

// This process becomes the full reader, limits kept; returns only when it cannot.
int becomeFullReader(char* argv[], const QByteArray* input) {
    const std::string full = fullReader();
    // Tesseract's OpenMP reads these as the library loads, which is before the full reader's
    // main: no thread beyond the one the reader works on.
    ::setenv("OMP_THREAD_LIMIT", "1", 1);
    ::setenv("OMP_NUM_THREADS", "1", 1);
    // A file stays where it is; only bytes from a pipe go on in memory.
    if (input && !reader::StandardInputIsFile() && !passOn(*input)) {
        qCWarning(lcReader) << "cannot pass the picture on:" << std::strerror(errno);
        return 2;
    }
    ::execv(full.c_str(), argv);
    qCWarning(lcReader) << "cannot start" << full.c_str() << ":" << std::strerror(errno);
    return 2;
}

int reply(const QByteArray& answer) {
    reader::EndLimits();
    return pictures::WriteAnswer(answer) ? 0 : 2;
}

} // namespace

// marquetrix-reader: opens one picture from outside and says what is on it (Protocol.h).
// A separate process with limits of its own, so that a hostile picture costs only this run.
// A barcode on a JPEG photo, the common case, is read here with QtCore alone; for anything
// else this process becomes the full reader (marquetrix-reader-full), with QtGui's decoders
// and Tesseract: loading QtGui and its fifty libraries took a sixth of the time of reading a
// 24-megapixel photo.
int main(int argc, char* argv[]) {
    // Before anything else, the picture above all; they stay when the full reader takes over.
    reader::ApplyLimits();
    const char* request = pictures::RequestFromArguments(argc, argv);
    if (!request)
        return 2;
    if (request == pictures::TextRequest)
        return becomeFullReader(argv, nullptr);
    if (std::strcmp(argv[2], "-") == 0) {
        const QByteArray input = reader::StandardInput();
        if (const std::optional<QByteArray> found = reader::AnswerJpegBarcode(input, request))
            return reply(*found);
        return becomeFullReader(argv, &input);
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (const std::optional<QByteArray> found =
            reader::AnswerJpegBarcode(reader::MappedPicture(file), request))
        return reply(*found);
    return becomeFullReader(argv, nullptr);
}
