#include "reader/JpegBarcode.h"

#include "barcodes/FindCode.h"
#include "barcodes/ReaderCodes.h"
#include "pictures/GreyJpeg.h"
#include "pictures/Protocol.h"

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

std::optional<QByteArray> AnswerJpegBarcode(const QByteArray& bytes) {
    if (!pictures::IsJpeg(bytes) || bytes.size() > pictures::MaxPictureBytes)
        return std::nullopt;
    bool tooLarge = false;
    const pictures::GreyImage grey = pictures::GreyJpeg(bytes, pictures::FineReadingPixels,
                                                        pictures::MaxPicturePixels, &tooLarge);
    if (grey.isNull())
        return std::nullopt;
    const std::optional<barcodes::FoundCode> code = barcodes::FindCode(
        {grey.constScanLine(0), grey.width(), grey.height(), grey.bytesPerLine(), false});
    return code ? barcodes::CodeAnswer(*code) : pictures::NoneAnswer(pictures::NoCode);
}

} // namespace reader
