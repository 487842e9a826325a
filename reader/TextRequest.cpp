#include "reader/TextRequest.h"

#include "reader/Logging.h"
#include "reader/Protocol.h"
#include "reader/SourcePicture.h"

#include <QString>
#include <memory>
#include <tesseract/baseapi.h>

namespace reader {
namespace {

// A label photographed whole has 15 to 40 lines across it; at these sizes of the longer side
// its letters come out at the height Tesseract's models were trained on.
constexpr int LongestSide = 2400;
constexpr int ShortestLongSide = 1600;

// Russian first: labels here are Russian, with Latin E-codes and names among them.
constexpr char Languages[] = "rus+eng";

} // namespace

QImage PreparedForRecognition(const QImage& picture) {
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int longSide = std::max(grey.width(), grey.height());
    if (longSide > LongestSide)
        grey = grey.scaled(grey.size() * LongestSide / longSide, Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    else if (longSide > 0 && longSide < ShortestLongSide)
        grey = grey.scaled(grey.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return grey;
}

bool RecognizeText(const QImage& prepared, QString* text) {
    text->clear();
    tesseract::TessBaseAPI api;
    // The language data where Debian installs it (tesseract-ocr-rus, tesseract-ocr-eng).
    if (api.Init(nullptr, Languages, tesseract::OEM_LSTM_ONLY) != 0) {
        qCWarning(lcReader) << "Tesseract cannot start with the languages" << Languages;
        return false;
    }
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.SetImage(prepared.constBits(), prepared.width(), prepared.height(), 1,
                 int(prepared.bytesPerLine()));
    api.SetSourceResolution(300);
    const std::unique_ptr<char[]> recognised(api.GetUTF8Text());
    if (recognised)
        *text = QString::fromUtf8(recognised.get());
    api.End();
    return true;
}

QByteArray AnswerText(const QString& source) {
    const char* reason = Unreadable;
    const QImage picture = SourcePicture(source, &reason);
    if (picture.isNull())
        return NoneAnswer(reason);
    QString text;
    if (!RecognizeText(PreparedForRecognition(picture), &text))
        return QByteArray();
    return text.trimmed().isEmpty() ? NoneAnswer(NoText) : TextAnswer(text);
}

} // namespace reader
