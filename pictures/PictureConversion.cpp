#include "pictures/PictureConversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace pictures {
namespace {

// Premultiplied colour over white: each channel gains what the pixel lets through.
void onWhite(uchar* argbPremultiplied, int width) {
    quint32* pixels = reinterpret_cast<quint32*>(argbPremultiplied);
    for (int x = 0; x < width; ++x) {
        const quint32 p = pixels[x];
        const quint32 through = 255 - (p >> 24);
        const quint32 r = std::min<quint32>(255, ((p >> 16) & 0xFF) + through);
        const quint32 g = std::min<quint32>(255, ((p >> 8) & 0xFF) + through);
        const quint32 b = std::min<quint32>(255, (p & 0xFF) + through);
        pixels[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
}

// How the pixels of one axis of n come from those of the source's m: for each new pixel, its
// first source pixel and the weights of the ones from there on.
struct Taps {
    std::vector<int> first, count, offset; // per new pixel; offset into weights
    std::vector<float> weights;
};

Taps tapsFor(int from, int to) {
    Taps taps;
    taps.first.resize(size_t(to));
    taps.count.resize(size_t(to));
    taps.offset.resize(size_t(to));
    const double scale = double(from) / to;
    for (int i = 0; i < to; ++i) {
        taps.offset[size_t(i)] = int(taps.weights.size());
        if (to < from) {
            // The area the new pixel covers, in source pixels, each by the part it covers.
            const double start = i * scale, end = (i + 1) * scale;
            const int first = int(std::floor(start));
            const int last = std::min(from - 1, int(std::ceil(end)) - 1);
            taps.first[size_t(i)] = first;
            for (int s = first; s <= last; ++s) {
                const double covered = std::min(end, s + 1.0) - std::max(start, double(s));
                taps.weights.push_back(float(covered / scale));
            }
        } else {
            const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(from - 1));
            const int first = std::min(int(at), from - 1);
            const double part = at - first;
            taps.first[size_t(i)] = first;
            taps.weights.push_back(float(1 - part));
            if (first + 1 < from)
                taps.weights.push_back(float(part));
        }
        taps.count[size_t(i)] = int(taps.weights.size()) - taps.offset[size_t(i)];
    }
    return taps;
}

void resampleLine(const uchar* source, const Taps& taps, float* out) {
    for (size_t i = 0; i < taps.first.size(); ++i) {
        const uchar* s = source + taps.first[i];
        const float* w = taps.weights.data() + taps.offset[i];
        float sum = 0;
        for (int k = 0; k < taps.count[i]; ++k)
            sum += w[k] * s[k];
        out[i] = sum;
    }
}

} // namespace

QImage ConvertedByLines(const QImage& picture, QImage::Format format) {
    if (picture.isNull())
        return QImage();
    if (picture.format() == format)
        return picture;
    QImage converted(picture.size(), format);
    if (converted.isNull())
        return QImage();
    const bool paper = picture.hasAlphaChannel() && !converted.hasAlphaChannel();
    const QList<QRgb> colours = picture.colorTable();
    for (int y = 0; y < picture.height(); ++y) {
        QImage line(picture.constScanLine(y), picture.width(), 1, picture.bytesPerLine(),
                    picture.format());
        if (!colours.isEmpty())
            line.setColorTable(colours);
        if (paper) {
            line = line.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            onWhite(line.bits(), line.width());
        }
        line = line.convertToFormat(format);
        if (line.isNull())
            return QImage();
        std::memcpy(converted.scanLine(y), line.constBits(),
                    size_t(std::min(line.bytesPerLine(), converted.bytesPerLine())));
    }
    return converted;
}

QImage ScaledGrey(const QImage& grey, QSize size) {
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8 || size.isEmpty())
        return QImage();
    if (size == grey.size())
        return grey;
    QImage scaled(size, QImage::Format_Grayscale8);
    if (scaled.isNull())
        return QImage();
    const Taps across = tapsFor(grey.width(), size.width());
    const Taps down = tapsFor(grey.height(), size.height());
    // Each source line is resampled across once and kept while the next new lines need it.
    std::vector<float> lines[2] = {std::vector<float>(size_t(size.width())),
                                   std::vector<float>(size_t(size.width()))};
    int held[2] = {-1, -1};
    const auto lineAcross = [&](int y) -> const float* {
        for (int k = 0; k < 2; ++k)
            if (held[k] == y)
                return lines[k].data();
        const int k = held[0] < held[1] ? 0 : 1;
        resampleLine(grey.constScanLine(y), across, lines[k].data());
        held[k] = y;
        return lines[k].data();
    };
    std::vector<float> sum(size_t(size.width()));
    for (int j = 0; j < size.height(); ++j) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const float* w = down.weights.data() + down.offset[size_t(j)];
        for (int k = 0; k < down.count[size_t(j)]; ++k) {
            const float* line = lineAcross(down.first[size_t(j)] + k);
            for (int x = 0; x < size.width(); ++x)
                sum[size_t(x)] += w[k] * line[x];
        }
        uchar* out = scaled.scanLine(j);
        for (int x = 0; x < size.width(); ++x)
            out[x] = uchar(std::clamp(std::lround(sum[size_t(x)]), 0L, 255L));
    }
    return scaled;
}

} // namespace pictures
