#include "reader/JpegBarcode.h"

#include "barcodes/FindCode.h"
#include "barcodes/FindDataCode.h"
#include "barcodes/ReaderCodes.h"
#include "pictures/GreyJpeg.h"
#include "pictures/Protocol.h"
#include "reader/AnswerCodes.h"

#include <QFile>
#include <QFileInfo>

namespace reader {

QByteArray MappedPicture(QFile& file) {
    const QFileInfo info(file.fileName());
    if (!info.isFile() || info.size() > pictures::MaxPictureBytes ||
        !file.open(QIODevice::ReadOnly))
        return QByteArray();
    const uchar* mapped = file.map(0, info.size());
    return mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                            qsizetype(info.size()))
                  : QByteArray();
}

std::optional<QByteArray> AnswerJpegBarcode(const QByteArray& bytes, const char* request) {
    if (!pictures::IsJpeg(bytes) || bytes.size() > pictures::MaxPictureBytes)
        return std::nullopt;
    bool tooLarge = false;
    const pictures::GreyImage grey = pictures::GreyJpeg(bytes, pictures::FineReadingPixels,
                                                        pictures::MaxPicturePixels, &tooLarge);
    if (grey.isNull())
        return std::nullopt;
    const barcodes::PixelView view{grey.constScanLine(0), grey.width(), grey.height(),
                                   grey.bytesPerLine(), false};
    return AnswerCodes(
        request, [&] { return barcodes::FindCode(view); },
        [&] { return barcodes::FindDataCode(view); });
}

} // namespace reader
