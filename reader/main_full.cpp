#include "pictures/Protocol.h"
#include "reader/BarcodeRequest.h"
#include "reader/Limits.h"
#include "reader/TextRequest.h"

#include <QCoreApplication>
#include <QImageReader>

// marquetrix-reader-full: the picture reader for every picture Qt's decoders know and for
// texts (Tesseract); marquetrix-reader becomes it for all but barcodes on JPEG photos.
int main(int argc, char* argv[]) {
    // Before anything else, the picture above all.
    reader::ApplyLimits();
    const char* request = pictures::RequestFromArguments(argc, argv);
    if (!request)
        return 2;
    const bool text = request == pictures::TextRequest;
    QCoreApplication app(argc, argv);
    QImageReader::setAllocationLimit(reader::PictureAllocationLimitMb);

    const QString source = QString::fromLocal8Bit(argv[2]);
    const QByteArray answer =
        text ? reader::AnswerText(source) : reader::AnswerBarcode(source, request);
    // No answer at all: the caller logs the failure (Tesseract without its language data).
    if (answer.isEmpty())
        return 3;
    return pictures::WriteAnswer(answer) ? 0 : 2;
}
