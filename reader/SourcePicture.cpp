#include "reader/SourcePicture.h"

#include "barcodes/LoadPicture.h"
#include "reader/Protocol.h"
#include "reader/StandardInput.h"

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

} // namespace

QImage SourcePicture(const QString& source, const char** reason, qint64 maxPixels) {
    barcodes::PictureProblem problem = barcodes::PictureProblem::None;
    QImage picture;
    if (source == u"-") {
        const QByteArray bytes = StandardInput();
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
