#include "reader/BarcodeRequest.h"

#include "barcodes/ReadBarCode.h"
#include "barcodes/ReaderCodes.h"
#include "pictures/Protocol.h"
#include "reader/SourcePicture.h"

namespace reader {

QByteArray AnswerBarcode(const QString& source) {
    const char* reason = pictures::Unreadable;
    const QImage picture = SourcePicture(source, &reason, pictures::FineReadingPixels);
    if (picture.isNull())
        return pictures::NoneAnswer(reason);
    const std::optional<barcodes::FoundCode> code = barcodes::ReadBarCode(picture);
    return code ? barcodes::CodeAnswer(*code) : pictures::NoneAnswer(pictures::NoCode);
}

} // namespace reader
