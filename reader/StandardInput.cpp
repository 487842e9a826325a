#include "reader/StandardInput.h"

#include "pictures/PictureLimits.h"

#include <QFile>

namespace reader {

QByteArray StandardInput() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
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
