// Writes the pictures tools/bench-yardsticks measures with, into the folder given:
//   photo24.jpg     a 6000 x 4000 shelf photo without a code (JPEG, quality 90)
//   label12.jpg     the 4000 x 3000 label photo of the OCR benchmark (JPEG, quality 90)
//   label-prepared.png  that JPEG as the reader opens it (8 megapixels at most) and prepares
//                       it for Tesseract
#include "../tests/barcodes/CodePictures.h"
#include "LabelPhoto.h"
#include "reader/SourcePicture.h"
#include "reader/TextRequest.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: yardstick-pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QImage label = benchpictures::labelPhoto();
    const QString labelFile = folder.filePath("label12.jpg");
    bool ok = codepictures::photo({6000, 4000}).save(folder.filePath("photo24.jpg"), "JPG", 90) &&
              label.save(labelFile, "JPG", 90);
    const char* reason = nullptr;
    const QImage opened = ok ? reader::SourcePicture(labelFile, &reason, 8'000'000) : QImage();
    ok = !opened.isNull() &&
         reader::PreparedForRecognition(opened).save(folder.filePath("label-prepared.png"), "PNG");
    if (!ok)
        std::fprintf(stderr, "yardstick-pictures: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
