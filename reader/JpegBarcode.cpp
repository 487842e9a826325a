#include "reader/JpegBarcode.h"

#include "barcodes/FindCode.h"
#include "barcodes/GreyJpeg.h"
#include "reader/Protocol.h"

#include <QFile>
#include <QFileInfo>

namespace reader {

QByteArray MappedPicture(QFile& file) {
    const QFileInfo info(file.fileName());
    if (!info.isFile() || info.size() > barcodes::MaxPictureBytes ||
        !file.open(QIODevice::ReadOnly))
        return QByteArray();
    const uchar* mapped = file.map(0, info.size());
    return mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                            qsizetype(info.size()))
                  : QByteArray();
}

std::optional<QByteArray> AnswerJpegBarcode(const QByteArray& bytes) {
    if (!barcodes::IsJpeg(bytes) || bytes.size() > barcodes::MaxPictureBytes)
        return std::nullopt;
    bool tooLarge = false;
    const barcodes::GreyImage grey = barcodes::GreyJpeg(bytes, barcodes::FineReadingPixels,
                                                        barcodes::MaxPicturePixels, &tooLarge);
    if (grey.isNull())
        return std::nullopt;
    const std::optional<barcodes::FoundCode> code = barcodes::FindCode(
        {grey.constScanLine(0), grey.width(), grey.height(), grey.bytesPerLine(), false});
    return code ? CodeAnswer(*code) : NoneAnswer(NoCode);
}

} // namespace reader
