#include "barcodes/ReadBarCode.h"

#include "barcodes/FindCode.h"
#include "barcodes/FindDataCode.h"
#include "pictures/PictureConversion.h"

#include <QImage>

namespace barcodes {
namespace {

// The picture as 32-bit RGB or 8-bit grey, the two layouts the reading takes: other formats
// become grey, the brightness being all the reading looks at, in a quarter of the memory of
// RGB (a 49-megapixel 16-bit photo takes 392 MB already). Transparent parts read as the white
// paper they stand for. Converted on this thread alone (PictureConversion.h): the picture
// reader may have no other.
QImage rgbOrGrey(const QImage& picture) {
    if (picture.format() == QImage::Format_Grayscale8 || picture.format() == QImage::Format_RGB32)
        return picture;
    return pictures::ConvertedByLines(picture, QImage::Format_Grayscale8);
}

PixelView viewOf(const QImage& source) {
    return {source.constBits(), source.width(), source.height(), source.bytesPerLine(),
            source.format() == QImage::Format_RGB32};
}

} // namespace

std::optional<FoundCode> ReadBarCode(const QImage& picture) {
    if (picture.isNull())
        return std::nullopt;
    const QImage source = rgbOrGrey(picture);
    return FindCode(viewOf(source));
}

std::optional<DataCode> ReadDataCode(const QImage& picture) {
    if (picture.isNull())
        return std::nullopt;
    const QImage source = rgbOrGrey(picture);
    return FindDataCode(viewOf(source));
}

} // namespace barcodes
