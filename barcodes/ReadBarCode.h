#pragma once

#include "barcodes/FoundCode.h"
#include "barcodes/LoadPicture.h"

#include <optional>

class QImage;

namespace barcodes {

// Pictures with more pixels than this are first read shrunk to at most this size: a product
// code on a photo stays readable, and a 24-megapixel photo reads in a fraction of a second.
inline constexpr qint64 ReadingPixels = 3'000'000;
// When that finds nothing, a large picture is read once more at up to FineReadingPixels
// (barcodes/LoadPicture.h, which opens JPEG photos at no more than that), for codes small on it.

// Finds an EAN-13, EAN-8 or UPC-A barcode on the picture, upright, turned or tilted; of several
// the largest. Nothing when there is none or its check digit is wrong. An EAN-13 symbol that
// begins with 0 is the UPC-A symbol of the other 12 digits and comes back as UPC-12.
std::optional<FoundCode> ReadBarCode(const QImage& picture);

} // namespace barcodes
