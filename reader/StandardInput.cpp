#include "reader/StandardInput.h"

#include "pictures/PictureLimits.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace reader {

bool StandardInputIsFile() {
    struct stat info;
    return ::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode);
}

QByteArray StandardInput() {
    // Kept open for the process's life: a mapping lasts as long as its file does.
    static QFile in;
    if (!in.isOpen() && !in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    struct stat info;
    if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode)) {
        const qint64 size = std::min<qint64>(info.st_size, pictures::MaxPictureBytes + 1);
        if (const uchar* mapped = size > 0 ? in.map(0, size) : nullptr)
            return QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size));
    }
    // A pipe gives its bytes in pieces.
    QByteArray bytes;
    while (bytes.size() <= pictures::MaxPictureBytes) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}

} // namespace reader
