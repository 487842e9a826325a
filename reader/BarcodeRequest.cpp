#include "reader/BarcodeRequest.h"

#include "barcodes/LoadPicture.h"
#include "barcodes/ReadBarCode.h"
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

QByteArray AnswerBarcode(const QString& source) {
    barcodes::PictureProblem problem = barcodes::PictureProblem::None;
    QImage picture;
    if (source == u"-") {
        const QByteArray bytes = standardInput();
        if (bytes.size() > barcodes::MaxPictureBytes)
            return NoneAnswer(TooLarge);
        picture = barcodes::LoadPicture(bytes, &problem);
    } else {
        picture = barcodes::LoadPicture(source, &problem);
    }
    if (picture.isNull())
        return NoneAnswer(reasonOf(problem));
    const std::optional<barcodes::FoundCode> code = barcodes::ReadBarCode(picture);
    return code ? CodeAnswer(*code) : NoneAnswer(NoCode);
}

} // namespace reader
