#include "barcodes/FindCode.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/GreyLook.h"
#include "barcodes/UpcE.h"
#include "pictures/GreyImage.h"

#include <QPointF>
#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace barcodes {
namespace {

using pictures::GreyImage;
using namespace looks;

// Codes looked for on one picture before the largest is taken.
constexpr int MaxCodes = 4;

std::optional<BarcodeType> typeOf(ZXing::BarcodeFormat format) {
    switch (format) {
    case ZXing::BarcodeFormat::EAN13:
        return BarcodeType::Ean13;
    case ZXing::BarcodeFormat::EAN8:
        return BarcodeType::Ean8;
    case ZXing::BarcodeFormat::UPCA:
        return BarcodeType::Upc12;
    case ZXing::BarcodeFormat::UPCE:
        return BarcodeType::UpcE;
    default:
        return std::nullopt;
    }
}

// Where a found symbol lies: its length along the bars' row and the area that covers it
// whole, quiet zones and full bar height included, whichever rows the reader crossed.
struct Placement {
    double length = 0;
    std::array<QPointF, 4> cover;
};

Placement placementOf(const ZXing::Position& p) {
    const auto pt = [](ZXing::PointI q) { return QPointF(q.x, q.y); };
    const QPointF corners[4] = {pt(p.topLeft()), pt(p.topRight()), pt(p.bottomRight()),
                                pt(p.bottomLeft())};
    QPointF along = (corners[1] - corners[0]) + (corners[2] - corners[3]);
    const double norm = std::hypot(along.x(), along.y());
    along = norm > 0 ? along / norm : QPointF(1, 0);
    const QPointF across(-along.y(), along.x());

    double minU = 1e18, maxU = -1e18, minN = 1e18, maxN = -1e18;
    for (const QPointF& c : corners) {
        const double u = QPointF::dotProduct(c, along), n = QPointF::dotProduct(c, across);
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minN = std::min(minN, n);
        maxN = std::max(maxN, n);
    }
    Placement placement;
    placement.length = maxU - minU;
    // Bars of EAN and UPC symbols are at most about 0.7 of the symbol's length high.
    const double l = placement.length, margin = 0.15 * l + 4, height = 0.8 * l + 4;
    placement.cover = {along * (minU - margin) + across * (minN - height),
                       along * (maxU + margin) + across * (minN - height),
                       along * (maxU + margin) + across * (maxN + height),
                       along * (minU - margin) + across * (maxN + height)};
    return placement;
}

// Paints the convex area white: each pixel whose centre lies inside it, as a painter fills
// a polygon without smoothing.
void coverWhite(GreyImage& picture, const std::array<QPointF, 4>& area) {
    for (int y = 0; y < picture.height(); ++y) {
        const double centre = y + 0.5;
        double left = 1e18, right = -1e18;
        for (size_t i = 0; i < area.size(); ++i) {
            const QPointF a = area[i], b = area[(i + 1) % area.size()];
            if ((a.y() <= centre) == (b.y() <= centre))
                continue;
            const double x = a.x() + (centre - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right)
            continue;
        const double width = picture.width();
        const int from = int(std::clamp(std::ceil(left - 0.5), 0.0, width));
        const int to = int(std::clamp(std::ceil(right - 0.5), 0.0, width));
        if (from < to)
            std::memset(picture.scanLine(y) + from, 255, size_t(to - from));
    }
}

// Reads the grey picture one code at a time, each covered over before the next look: asking
// the library for several at once trips an assertion of its Debian build (1.4) when it sees one
// code twice. Of the codes found, the longest on the picture. `own` is the picture itself when
// it may be painted on; otherwise a copy is made for the first covering.
std::optional<FoundCode> readLargest(PixelView look, GreyImage own) {
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::EAN8 |
                                       ZXing::BarcodeFormat::UPCA | ZXing::BarcodeFormat::UPCE)
                           .setTryHarder(true)
                           .setTryRotate(true);
    std::optional<FoundCode> best;
    if (!look.bits)
        return best;
    double bestLength = -1;
    for (int i = 0; i < MaxCodes; ++i) {
        const ZXing::ImageView view(look.bits, look.width, look.height, ZXing::ImageFormat::Lum,
                                    int(look.bytesPerLine));
        const ZXing::Result r = ZXing::ReadBarcode(view, hints);
        if (!r.isValid())
            break;
        const Placement placement = placementOf(r.position());
        const std::optional<BarcodeType> type = typeOf(r.format());
        const QString digits = QString::fromStdString(r.text());
        // A UPC-E is checked as the UPC-A it stands for; one of number system 1, which GS1
        // does not shorten, is no code of ours.
        const bool checked =
            type == BarcodeType::UpcE ? IsGenuineUpcE(digits)
            : type == BarcodeType::Ean8
                ? ControlSum8(digits) == 0
                : ControlSum13(type == BarcodeType::Upc12 ? u'0' + digits : digits) == 0;
        if (type && digits.size() == DigitCount(*type) && IsAllDigits(digits) && checked &&
            placement.length > bestLength) {
            bestLength = placement.length;
            best = FoundCode{*type, digits};
        }
        if (own.isNull()) {
            own = copied(look);
            if (own.isNull())
                break;
            look = viewOf(own);
        }
        coverWhite(own, placement.cover);
    }
    return best;
}

// One look at the picture shrunk by k: grey at k = 1 is read as it is.
std::optional<FoundCode> readShrunk(const PixelView& source, int k) {
    if (k == 1 && !source.rgb)
        return readLargest(source, GreyImage());
    GreyImage grey = greyShrunk(source, k);
    const PixelView look = grey.isNull() ? PixelView() : viewOf(grey);
    return readLargest(look, std::move(grey));
}

} // namespace

std::optional<FoundCode> FindCode(const PixelView& picture) {
    if (!picture.bits || picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    const qint64 pixels = qint64(picture.width) * picture.height;
    const int k = shrinkFactor(pixels, pictures::ReadingPixels);
    std::optional<FoundCode> found = readShrunk(picture, k);
    // A code small on a large photo may have melted away in the quick look: once more, finer.
    const int fine = shrinkFactor(pixels, pictures::FineReadingPixels);
    if (!found && fine < k)
        found = readShrunk(picture, fine);
    return found;
}

} // namespace barcodes
