#include "reader/JpegBarcode.h"

#include "barcodes/FindCode.h"
#include "barcodes/GreyJpeg.h"
#include "reader/Protocol.h"

#include <QFile>
#include <QFileInfo>

namespace reader {

std::optional<QByteArray> AnswerJpegBarcode(const QString& path) {
    // Checked as the full reader checks them: a named pipe would block the opening.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > barcodes::MaxPictureBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Mapped, as the full reader maps it: decoded where the system keeps the file.
    const uchar* mapped = file.map(0, info.size());
    if (!mapped)
        return std::nullopt;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(info.size()));
    if (!barcodes::IsJpeg(bytes))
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
