#include "reader/BarcodeRequest.h"
#include "reader/Limits.h"
#include "reader/Protocol.h"

#include <QCoreApplication>
#include <QImageReader>
#include <cstdio>
#include <cstring>

// marquetrix-reader: opens one picture from outside and says what is on it (Protocol.h).
// A separate process with limits of its own, so that a hostile picture costs only this run.
int main(int argc, char* argv[]) {
    // Before anything else, the picture above all.
    reader::ApplyLimits();
    if (argc != 3 || std::strcmp(argv[1], reader::BarcodeRequest) != 0) {
        std::fputs("usage: marquetrix-reader barcode FILE|-\n", stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);
    QImageReader::setAllocationLimit(reader::PictureAllocationLimitMb);

    const QByteArray answer = reader::AnswerBarcode(QString::fromLocal8Bit(argv[2]));
    if (std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout) !=
            size_t(answer.size()) ||
        std::fflush(stdout) != 0)
        return 2;
    return 0;
}
