#include "barcodes/ReadBarCode.h"

#include "barcodes/FindCode.h"
#include "barcodes/FindDataCode.h"

#include <QImage>
#include <QPainter>

namespace barcodes {
namespace {

// The picture as 32-bit RGB or 8-bit grey, the two layouts the reading takes.
QImage rgbOrGrey(const QImage& picture) {
    if (picture.format() == QImage::Format_Grayscale8 || picture.format() == QImage::Format_RGB32)
        return picture;
    if (picture.hasAlphaChannel()) {
        // Transparent parts read as the white paper they stand for.
        QImage paper(picture.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(0, 0, picture);
        return paper;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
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
