#pragma once

#include <QtGlobal>

namespace pictures {

// 50 megapixels: the largest photos of today's phones, 8160 x 6120; a picture is refused
// before it is decoded when its header names more.
inline constexpr qint64 MaxPicturePixels = 50'000'000;
// Larger files are not read at all: a 50-megapixel photo takes a fraction of this.
inline constexpr qint64 MaxPictureBytes = 200'000'000;
// The finest size the barcode reader looks at a photo in: a phone's usual photo (4032 x 3024,
// just over 12 megapixels) and others up to 16 megapixels are looked at whole, where a small
// code needs every pixel. A larger JPEG photo is opened at no more, at the largest of the
// decoder's quick scales (1/2, 1/4, 1/8) that keeps within it: a 24-megapixel photo at
// 3000 x 2000, a 50-megapixel one at 4080 x 3060.
inline constexpr qint64 FineReadingPixels = 16'000'000;
// Pictures with more pixels than this are first read shrunk to at most this size: a product
// code on a photo stays readable, and a 24-megapixel photo reads in a fraction of a second.
// When that finds nothing, a large picture is read once more at up to FineReadingPixels, for
// codes small on it.
inline constexpr qint64 ReadingPixels = 3'000'000;
// The memory the picture reader may take (its address space): enough for a 50-megapixel photo
// and the reading, far from what a hostile picture asks for.
inline constexpr unsigned long long ReaderMemoryBytes = 1ull << 30;

} // namespace pictures
