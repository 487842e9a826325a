#include "reader/SourcePicture.h"

#include "pictures/LoadPicture.h"
#include "pictures/Protocol.h"
#include "reader/StandardInput.h"

namespace reader {
namespace {

const char* reasonOf(pictures::PictureProblem problem) {
    switch (problem) {
    case pictures::PictureProblem::TooLarge:
        return pictures::TooLarge;
    case pictures::PictureProblem::Vector:
        return pictures::Vector;
    case pictures::PictureProblem::OutOfMemory:
        return pictures::OutOfMemory;
    default:
        return pictures::Unreadable;
    }
}

} // namespace

QImage SourcePicture(const QString& source, const char** reason, qint64 maxPixels) {
    pictures::PictureProblem problem = pictures::PictureProblem::None;
    QImage picture;
    if (source == u"-") {
        const QByteArray bytes = StandardInput();
        if (bytes.size() > pictures::MaxPictureBytes) {
            *reason = pictures::TooLarge;
            return QImage();
        }
        picture = pictures::LoadPicture(bytes, &problem, maxPixels);
    } else {
        picture = pictures::LoadPicture(source, &problem, maxPixels);
    }
    if (picture.isNull())
        *reason = reasonOf(problem);
    return picture;
}

} // namespace reader
