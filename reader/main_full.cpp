#include "pictures/Protocol.h"
#include "reader/BarcodeRequest.h"
#include "reader/LibraryMessages.h"
#include "reader/Limits.h"
#include "reader/TextRequest.h"
#include "reader/Threads.h"

#include <QCoreApplication>
#include <QImageReader>
#include <cstdlib>

// marquetrix-reader-full: the picture reader for every picture Qt's decoders know and for
// texts (Tesseract); marquetrix-reader becomes it for all but barcodes on JPEG photos.
int main(int argc, char* argv[]) {
    // What the libraries say is the reader's log, not the user's terminal's.
    reader::CaptureLibraryMessages();
    // Qt's one thread, while the process is small; then the limits, before the picture.
    const bool pooled = reader::HoldToOneThread();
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
    reader::EndLimits();
    reader::ReleaseLibraryMessages();
    // No answer at all: the caller logs the failure (Tesseract without its language data).
    const int status = answer.isEmpty() ? 3 : pictures::WriteAnswer(answer) ? 0 : 2;
    // A pool whose thread never started would be waited for at exit, for ever.
    if (!pooled)
        std::_Exit(status);
    return status;
}
