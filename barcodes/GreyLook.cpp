#include "barcodes/GreyLook.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace barcodes::looks {

using pictures::GreyImage;

namespace {

const uchar* lineOf(const PixelView& picture, int y) {
    return picture.bits + y * picture.bytesPerLine;
}

// Adds each block of `width` values of the line to its sum. The common widths, 2 and 3, are
// fixed in the code, which the compiler then widens; a loop as short as 2 or 3 it does not.
template <int Fixed = 0> void addBlocks(const int* line, int* sums, int count, int width = Fixed) {
    if constexpr (Fixed > 0)
        width = Fixed;
    for (int x = 0; x < count; ++x) {
        int sum = 0;
        for (int dx = 0; dx < width; ++dx)
            sum += line[x * width + dx];
        sums[x] += sum;
    }
}

// Brightness of the picture shrunk by a whole factor k: each pixel of the copy is the mean of a
// k x k block, which keeps thin bars from vanishing between samples. One pass by hand: Qt's
// own grey conversion and smooth scaling take several times as long.
template <typename Brightness>
GreyImage shrunk(const PixelView& source, int k, Brightness brightness) {
    const int w = std::max(1, source.width / k), h = std::max(1, source.height / k);
    const int kw = std::min(k, source.width), kh = std::min(k, source.height);

    GreyImage out(w, h);
    if (out.isNull())
        return out;
    // The blocks of a row of the copy cover the first w * kw pixels of each source line
    // (kw < k only where the copy is one pixel wide).
    const size_t used = size_t(w) * size_t(kw);
    std::vector<int> sums(size_t(w), 0), line(used);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int dy = 0; dy < kh; ++dy) {
            // Each pixel's brightness first, in a plain loop the compiler widens; then the sums.
            const uchar* pixels = lineOf(source, y * k + dy);
            for (size_t i = 0; i < used; ++i)
                line[i] = brightness(pixels, int(i));
            switch (kw) {
            case 2:
                addBlocks<2>(line.data(), sums.data(), w);
                break;
            case 3:
                addBlocks<3>(line.data(), sums.data(), w);
                break;
            default:
                addBlocks(line.data(), sums.data(), w, kw);
            }
        }
        uchar* dst = out.scanLine(y);
        const int n = kw * kh;
        for (int x = 0; x < w; ++x)
            dst[x] = uchar(sums[size_t(x)] / n);
    }
    return out;
}

int greyOf(const uchar* line, int x) {
    return line[x];
}

// The same for a grey picture and k = 2, the common case of a photo opened at half its size:
// one plain loop, without the general one's inner loop and its call per pixel.
GreyImage halved(const PixelView& source) {
    const int w = std::max(1, source.width / 2), h = std::max(1, source.height / 2);
    if (source.width < 2 || source.height < 2)
        return shrunk(source, 2, greyOf);
    GreyImage out(w, h);
    if (out.isNull())
        return out;
    for (int y = 0; y < h; ++y) {
        const uchar* a = lineOf(source, 2 * y);
        const uchar* b = lineOf(source, 2 * y + 1);
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < w; ++x)
            dst[x] = uchar((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1]) / 4);
    }
    return out;
}

} // namespace

// The whole factor that brings `pixels` down to at most `limit`.
int shrinkFactor(qint64 pixels, qint64 limit) {
    return std::max(1, int(std::ceil(std::sqrt(double(pixels) / double(limit)))));
}

GreyImage greyShrunk(const PixelView& source, int k) {
    if (!source.rgb)
        return k == 2 ? halved(source) : shrunk(source, k, greyOf);
    return shrunk(source, k, [](const uchar* line, int x) {
        // 32-bit pixels, as QImage keeps them (and as QRgb reads them).
        const quint32 c = reinterpret_cast<const quint32*>(line)[x];
        const int r = int(c >> 16 & 0xff), g = int(c >> 8 & 0xff), b = int(c & 0xff);
        return (306 * r + 601 * g + 117 * b + 512) >> 10;
    });
}

GreyImage copied(const PixelView& source) {
    GreyImage copy(source.width, source.height);
    if (!copy.isNull())
        for (int y = 0; y < source.height; ++y)
            std::memcpy(copy.scanLine(y), lineOf(source, y), size_t(source.width));
    return copy;
}

PixelView viewOf(const GreyImage& picture) {
    return {picture.constScanLine(0), picture.width(), picture.height(), picture.bytesPerLine(),
            false};
}

} // namespace barcodes::looks
