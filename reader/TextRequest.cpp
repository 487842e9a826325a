#include "reader/TextRequest.h"

#include "pictures/Logging.h"
#include "pictures/PictureConversion.h"
#include "pictures/Protocol.h"
#include "reader/SourcePicture.h"

#include <QLibrary>
#include <QString>
#include <memory>
#include <optional>
#include <tesseract/capi.h>
#include <type_traits>

namespace reader {
namespace {

// A label photographed whole has 15 to 40 lines across it; at these sizes of the longer side
// its letters come out at the height Tesseract's models were trained on.
constexpr int LongestSide = 2400;
constexpr int ShortestLongSide = 1600;
// A JPEG photo larger than this is opened at a half or a quarter of its size, grey: a
// 12-megapixel photo at 2000 x 1500, without decoding all of it only to shrink it.
constexpr qint64 OpeningPixels = 8'000'000;

// Russian first: labels here are Russian, with Latin E-codes and names among them.
constexpr char Languages[] = "rus+eng";

// Tesseract's C interface, taken from the library when a text is first asked for: the library
// and the fifty it pulls in (Leptonica's image formats, libarchive, libcurl) load for the text
// request alone, and the barcode request starts without them.
struct Tesseract {
    decltype(&TessBaseAPICreate) create = nullptr;
    decltype(&TessBaseAPIDelete) destroy = nullptr;
    decltype(&TessBaseAPIInit2) init = nullptr;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode = nullptr;
    decltype(&TessBaseAPISetImage) setImage = nullptr;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution = nullptr;
    decltype(&TessBaseAPIGetUTF8Text) utf8Text = nullptr;
    decltype(&TessDeleteText) deleteText = nullptr;
    decltype(&TessBaseAPIEnd) end = nullptr;
    // OpenMP's, which Tesseract runs on: loaded with Qt already, too early for its environment.
    void (*setMaxActiveLevels)(int) = nullptr;
    void (*setNumThreads)(int) = nullptr;
};

std::optional<Tesseract> loadTesseract() {
    // Never unloaded: its caches live until the process ends.
    static QLibrary library(QStringLiteral("tesseract"), MARQUETRIX_TESSERACT_MAJOR);
    if (!library.load()) {
        qCWarning(lcReader) << "Tesseract cannot be loaded:" << library.errorString();
        return std::nullopt;
    }
    Tesseract t;
    bool found = true;
    const auto take = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        if (!function) {
            qCWarning(lcReader) << "Tesseract has no" << name;
            found = false;
        }
    };
    take(t.create, "TessBaseAPICreate");
    take(t.destroy, "TessBaseAPIDelete");
    take(t.init, "TessBaseAPIInit2");
    take(t.setPageSegMode, "TessBaseAPISetPageSegMode");
    take(t.setImage, "TessBaseAPISetImage");
    take(t.setSourceResolution, "TessBaseAPISetSourceResolution");
    take(t.utf8Text, "TessBaseAPIGetUTF8Text");
    take(t.deleteText, "TessDeleteText");
    take(t.end, "TessBaseAPIEnd");
    take(t.setMaxActiveLevels, "omp_set_max_active_levels");
    take(t.setNumThreads, "omp_set_num_threads");
    return found ? std::optional<Tesseract>(t) : std::nullopt;
}

const std::optional<Tesseract>& tesseract() {
    static const std::optional<Tesseract> loaded = loadTesseract();
    return loaded;
}

} // namespace

QImage PreparedForRecognition(const QImage& picture) {
    // On this thread alone (PictureConversion.h): the reader may have no other.
    QImage grey = pictures::ConvertedByLines(picture, QImage::Format_Grayscale8);
    const int longSide = std::max(grey.width(), grey.height());
    QSize size = grey.size();
    if (longSide > LongestSide)
        size = size * LongestSide / longSide;
    else if (longSide > 0 && longSide < ShortestLongSide)
        size = size * 2;
    return pictures::ScaledGrey(grey, size.expandedTo(QSize(1, 1)));
}

bool RecognizeText(const QImage& prepared, QString* text) {
    text->clear();
    const std::optional<Tesseract>& t = tesseract();
    if (!t)
        return false;
    // Recognition on one core: the limit on processor time is the whole process's, and the
    // four threads Tesseract's networks ask for spent more of it waiting for one another than
    // recognising (1.3 s against 0.3 s). No level of parallel regions is run in parallel, and
    // none asks for more than one thread: within the reader's limits more may not start, and
    // OpenMP ends the process when a thread it asked for does not (the first reader also sets
    // OMP_THREAD_LIMIT=1 for it).
    t->setMaxActiveLevels(0);
    t->setNumThreads(1);
    const std::unique_ptr<TessBaseAPI, decltype(t->destroy)> api(t->create(), t->destroy);
    // The language data where Debian installs it (tesseract-ocr-rus, tesseract-ocr-eng).
    if (t->init(api.get(), nullptr, Languages, tesseract::OEM_LSTM_ONLY) != 0) {
        qCWarning(lcReader) << "Tesseract cannot start with the languages" << Languages;
        return false;
    }
    t->setPageSegMode(api.get(), tesseract::PSM_AUTO);
    t->setImage(api.get(), prepared.constBits(), prepared.width(), prepared.height(), 1,
                int(prepared.bytesPerLine()));
    t->setSourceResolution(api.get(), 300);
    const std::unique_ptr<char, decltype(t->deleteText)> recognised(t->utf8Text(api.get()),
                                                                    t->deleteText);
    if (recognised)
        *text = QString::fromUtf8(recognised.get());
    t->end(api.get());
    return true;
}

QByteArray AnswerText(const QString& source) {
    const char* reason = pictures::Unreadable;
    const QImage picture = SourcePicture(source, &reason, OpeningPixels);
    if (picture.isNull())
        return pictures::NoneAnswer(reason);
    QString text;
    if (!RecognizeText(PreparedForRecognition(picture), &text))
        return QByteArray();
    return text.trimmed().isEmpty() ? pictures::NoneAnswer(pictures::NoText)
                                    : pictures::TextAnswer(text);
}

} // namespace reader
