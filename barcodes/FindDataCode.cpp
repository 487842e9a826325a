#include "barcodes/FindDataCode.h"

#include "barcodes/GreyLook.h"

#include <ZXing/ReadBarcode.h>

namespace barcodes {
namespace {

using namespace looks;

QString formatName(ZXing::BarcodeFormat format, bool gs1) {
    switch (format) {
    case ZXing::BarcodeFormat::DataMatrix:
        return QStringLiteral("DataMatrix");
    case ZXing::BarcodeFormat::QRCode:
        return QStringLiteral("QRCode");
    case ZXing::BarcodeFormat::Aztec:
        return QStringLiteral("Aztec");
    case ZXing::BarcodeFormat::Code128:
        return gs1 ? QStringLiteral("GS1-128") : QStringLiteral("Code128");
    default:
        return {};
    }
}

std::optional<DataCode> resultOf(const ZXing::Result& r) {
    if (!r.isValid())
        return std::nullopt;
    // The library gives GS for each FNC1 inside GS1 data and tells GS1 by the symbology
    // identifier (FNC1 first), which stays in front of the text as a scanner sends it.
    const bool gs1 = r.contentType() == ZXing::ContentType::GS1;
    const QString format = formatName(r.format(), gs1);
    if (format.isEmpty())
        return std::nullopt;
    QString text = QString::fromStdString(r.text());
    if (gs1)
        text.prepend(QString::fromStdString(r.symbologyIdentifier()));
    return DataCode{format, text};
}

std::optional<DataCode> readOnce(const PixelView& look) {
    if (!look.bits)
        return std::nullopt;
    const ZXing::ImageView view(look.bits, look.width, look.height, ZXing::ImageFormat::Lum,
                                int(look.bytesPerLine));
    const auto hints = [](ZXing::BarcodeFormats formats, ZXing::Binarizer binarizer) {
        return ZXing::DecodeHints()
            .setFormats(formats)
            .setBinarizer(binarizer)
            .setTryHarder(true)
            .setTryRotate(true);
    };
    // The marking codes' DataMatrix first, the common case, alone: a look for every format
    // at once takes nearly twice as long. One printed in dots on a busy pack is often lost by
    // the threshold of local averages and kept by one threshold for the whole picture, which
    // costs half as much again.
    for (const ZXing::DecodeHints& h :
         {hints(ZXing::BarcodeFormat::DataMatrix, ZXing::Binarizer::LocalAverage),
          hints(ZXing::BarcodeFormat::DataMatrix, ZXing::Binarizer::GlobalHistogram),
          hints(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::Aztec |
                    ZXing::BarcodeFormat::Code128,
                ZXing::Binarizer::LocalAverage)}) {
        if (auto found = resultOf(ZXing::ReadBarcode(view, h)))
            return found;
    }
    return std::nullopt;
}

std::optional<DataCode> readShrunk(const PixelView& source, int k) {
    if (k == 1 && !source.rgb)
        return readOnce(source);
    const pictures::GreyImage grey = greyShrunk(source, k);
    return grey.isNull() ? std::nullopt : readOnce(viewOf(grey));
}

} // namespace

std::optional<DataCode> FindDataCode(const PixelView& picture) {
    if (!picture.bits || picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    const qint64 pixels = qint64(picture.width) * picture.height;
    // First the smallest look: the library finds a DataMatrix printed in dots far more often
    // when its dots have run together in a copy a quarter the size, and such a look costs
    // little. Then the usual quick look, then the whole photo for a code small on it.
    int last = 0;
    for (const qint64 limit : {pictures::ReadingPixels / 4, pictures::ReadingPixels / 9,
                               pictures::ReadingPixels, pictures::FineReadingPixels}) {
        const int k = shrinkFactor(pixels, limit);
        if (k == last)
            continue;
        last = k;
        if (std::optional<DataCode> found = readShrunk(picture, k))
            return found;
    }
    return std::nullopt;
}

} // namespace barcodes
