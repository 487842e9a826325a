#include "reader/SourcePicture.h"

#include "barcodes/LoadPicture.h"
#include "reader/Protocol.h"

#include <QFile>

namespace reader {
namespace {

const char* reasonOf(barcodes::PictureProblem problem) {
    switch (problem) {
    case barcodes::PictureProblem::TooLarge:
        return TooLarge;
    case barcodes::PictureProblem::Vector:
        return Vector;
    default:
        return Unreadable;
    }
}

// Everything on standard input up to one byte past the limit, which tells a picture too large
// from one just at it. A pipe gives its bytes in pieces.
QByteArray standardInput() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    QByteArray bytes;
    while (bytes.size() <= barcodes::MaxPictureBytes) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}

} // namespace

QImage SourcePicture(const QString& source, const char** reason, qint64 maxPixels) {
    barcodes::PictureProblem problem = barcodes::PictureProblem::None;
    QImage picture;
    if (source == u"-") {
        const QByteArray bytes = standardInput();
        if (bytes.size() > barcodes::MaxPictureBytes) {
            *reason = TooLarge;
            return QImage();
        }
        picture = barcodes::LoadPicture(bytes, &problem, maxPixels);
    } else {
        picture = barcodes::LoadPicture(source, &problem, maxPixels);
    }
    if (picture.isNull())
        *reason = reasonOf(problem);
    return picture;
}

} // namespace reader
