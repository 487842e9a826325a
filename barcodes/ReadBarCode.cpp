#include "barcodes/ReadBarCode.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/GreyPicture.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace barcodes {
namespace {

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
    default:
        return std::nullopt;
    }
}

// The picture as 32-bit RGB or 8-bit grey, the two layouts the shrinking below reads.
QImage rgbOrGrey(const QImage& picture) {
    if (picture.format() == QImage::Format_Grayscale8 || picture.format() == QImage::Format_RGB32)
        return picture;
    if (picture.hasAlphaChannel()) {
        // Transparent parts read as the white paper they stand for.
        QImage paper(picture.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(0, 0, picture);
        return paper;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The whole factor that brings `pixels` down to at most `limit`.
int shrinkFactor(qint64 pixels, qint64 limit) {
    return std::max(1, int(std::ceil(std::sqrt(double(pixels) / double(limit)))));
}

// Brightness of the picture shrunk by a whole factor k: each pixel of the copy is the mean of a
// k x k block, which keeps thin bars from vanishing between samples. One pass by hand: Qt's
// own grey conversion and smooth scaling take several times as long.
template <typename Brightness> QImage shrunk(const QImage& source, int k, Brightness brightness) {
    const int w = std::max(1, source.width() / k), h = std::max(1, source.height() / k);
    const int kw = std::min(k, source.width()), kh = std::min(k, source.height());

    QImage out = NewGreyPicture(w, h);
    if (out.isNull())
        return out;
    std::vector<int> sums(size_t(w), 0);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int dy = 0; dy < kh; ++dy) {
            const uchar* line = source.constScanLine(y * k + dy);
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int dx = 0; dx < kw; ++dx)
                    sum += brightness(line, x * k + dx);
                sums[size_t(x)] += sum;
            }
        }
        uchar* dst = out.scanLine(y);
        const int n = kw * kh;
        for (int x = 0; x < w; ++x)
            dst[x] = uchar(sums[size_t(x)] / n);
    }
    return out;
}

// The same for a grey picture and k = 2, the common case of a photo opened at half its size:
// one plain loop, without the general one's inner loop and its call per pixel.
QImage halved(const QImage& source) {
    const int w = std::max(1, source.width() / 2), h = std::max(1, source.height() / 2);
    if (source.width() < 2 || source.height() < 2)
        return shrunk(source, 2, [](const uchar* line, int x) { return int(line[x]); });
    QImage out = NewGreyPicture(w, h);
    if (out.isNull())
        return out;
    for (int y = 0; y < h; ++y) {
        const uchar* a = source.constScanLine(2 * y);
        const uchar* b = source.constScanLine(2 * y + 1);
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < w; ++x)
            dst[x] = uchar((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1]) / 4);
    }
    return out;
}

QImage greyShrunk(const QImage& source, int k) {
    if (source.format() == QImage::Format_Grayscale8) {
        // A grey photo read whole is read as it is.
        if (k == 1)
            return source;
        if (k == 2)
            return halved(source);
        return shrunk(source, k, [](const uchar* line, int x) { return int(line[x]); });
    }
    return shrunk(source, k, [](const uchar* line, int x) {
        const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
        return (306 * qRed(c) + 601 * qGreen(c) + 117 * qBlue(c) + 512) >> 10;
    });
}

// Where a found symbol lies: its length along the bars' row and the area that covers it
// whole, quiet zones and full bar height included, whichever rows the reader crossed.
struct Placement {
    double length = 0;
    QPolygonF cover;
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
    for (const auto& [u, n] : {std::pair{minU - margin, minN - height},
                               {maxU + margin, minN - height},
                               {maxU + margin, maxN + height},
                               {minU - margin, maxN + height}})
        placement.cover << along * u + across * n;
    return placement;
}

// Reads the grey picture one code at a time, each covered over before the next look: asking
// the library for several at once trips an assertion of its Debian build (1.4) when it sees one
// code twice. Of the codes found, the longest on the picture.
std::optional<FoundCode> readLargest(QImage grey) {
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::EAN8 |
                                       ZXing::BarcodeFormat::UPCA)
                           .setTryHarder(true)
                           .setTryRotate(true);
    std::optional<FoundCode> best;
    if (grey.isNull())
        return best;
    double bestLength = -1;
    for (int i = 0; i < MaxCodes; ++i) {
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                    ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
        const ZXing::Result r = ZXing::ReadBarcode(view, hints);
        if (!r.isValid())
            break;
        const Placement placement = placementOf(r.position());
        const std::optional<BarcodeType> type = typeOf(r.format());
        const QString digits = QString::fromStdString(r.text());
        const bool checked =
            type == BarcodeType::Ean8
                ? ControlSum8(digits) == 0
                : ControlSum13(type == BarcodeType::Upc12 ? u'0' + digits : digits) == 0;
        if (type && digits.size() == DigitCount(*type) && IsAllDigits(digits) && checked &&
            placement.length > bestLength) {
            bestLength = placement.length;
            best = FoundCode{*type, digits};
        }
        QPainter painter(&grey);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(placement.cover);
    }
    return best;
}

} // namespace

std::optional<FoundCode> ReadBarCode(const QImage& picture) {
    if (picture.isNull())
        return std::nullopt;
    const QImage source = rgbOrGrey(picture);
    const qint64 pixels = qint64(source.width()) * source.height();
    const int k = shrinkFactor(pixels, ReadingPixels);
    std::optional<FoundCode> found = readLargest(greyShrunk(source, k));
    // A code small on a large photo may have melted away in the quick look: once more, finer.
    const int fine = shrinkFactor(pixels, FineReadingPixels);
    if (!found && fine < k)
        found = readLargest(greyShrunk(source, fine));
    return found;
}

} // namespace barcodes
