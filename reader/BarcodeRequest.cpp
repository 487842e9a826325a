#include "reader/BarcodeRequest.h"

#include "barcodes/ReadBarCode.h"
#include "barcodes/ReaderCodes.h"
#include "pictures/Protocol.h"
#include "reader/AnswerCodes.h"
#include "reader/SourcePicture.h"

namespace reader {

QByteArray AnswerBarcode(const QString& source, const char* request) {
    const char* reason = pictures::Unreadable;
    const QImage picture = SourcePicture(source, &reason, pictures::FineReadingPixels);
    if (picture.isNull())
        return pictures::NoneAnswer(reason);
    return AnswerCodes(
        request, [&] { return barcodes::ReadBarCode(picture); },
        [&] { return barcodes::ReadDataCode(picture); });
}

} // namespace reader
