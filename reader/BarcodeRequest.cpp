#include "reader/BarcodeRequest.h"

#include "barcodes/ReadBarCode.h"
#include "reader/Protocol.h"
#include "reader/SourcePicture.h"

namespace reader {

QByteArray AnswerBarcode(const QString& source) {
    const char* reason = Unreadable;
    const QImage picture = SourcePicture(source, &reason, barcodes::FineReadingPixels);
    if (picture.isNull())
        return NoneAnswer(reason);
    const std::optional<barcodes::FoundCode> code = barcodes::ReadBarCode(picture);
    return code ? CodeAnswer(*code) : NoneAnswer(NoCode);
}

} // namespace reader
