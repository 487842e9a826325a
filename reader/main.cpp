#include "reader/JpegBarcode.h"
#include "reader/Limits.h"
#include "reader/Logging.h"
#include "reader/Protocol.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The full reader, installed beside this program.
std::string fullReader() {
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path = length > 0 ? std::string(self, size_t(length)) : std::string();
    return path.substr(0, path.rfind('/') + 1) + "marquetrix-reader-full";
}

} // namespace

// marquetrix-reader: opens one picture from outside and says what is on it (Protocol.h).
// A separate process with limits of its own, so that a hostile picture costs only this run.
// A barcode on a JPEG photo in a file, the common case, is read here with QtCore alone; for
// anything else this process becomes the full reader (marquetrix-reader-full), with QtGui's
// decoders and Tesseract: loading QtGui and its fifty libraries took a sixth of the time of
// reading a 24-megapixel photo.
int main(int argc, char* argv[]) {
    // Before anything else, the picture above all; they stay when the full reader takes over.
    reader::ApplyLimits();
    const bool barcode = argc == 3 && std::strcmp(argv[1], reader::BarcodeRequest) == 0;
    const bool text = argc == 3 && std::strcmp(argv[1], reader::TextRequest) == 0;
    if (!barcode && !text) {
        std::fputs("usage: marquetrix-reader barcode|text FILE|-\n", stderr);
        return 2;
    }
    if (barcode && std::strcmp(argv[2], "-") != 0) {
        if (const std::optional<QByteArray> answer =
                reader::AnswerJpegBarcode(QString::fromLocal8Bit(argv[2])))
            return reader::WriteAnswer(*answer) ? 0 : 2;
    }
    const std::string full = fullReader();
    ::execv(full.c_str(), argv);
    qCWarning(lcReader) << "cannot start" << full.c_str() << ":" << std::strerror(errno);
    return 2;
}
