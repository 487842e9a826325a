#pragma once

#include "barcodes/FoundCode.h"
#include "pictures/PictureLimits.h"

#include <optional>

namespace barcodes {

// A picture's pixels as the code reader takes them: 8-bit grey, or 32-bit RGB (0xffRRGGBB);
// its lines `bytesPerLine` apart.
struct PixelView {
    const uchar* bits = nullptr;
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;
    bool rgb = false;
};

// Finds an EAN-13, EAN-8, UPC-A or UPC-E barcode on the picture, upright, turned or tilted; of
// several the largest. Nothing when there is none or its check digit is wrong. An EAN-13 symbol
// that begins with 0 is the UPC-A symbol of the other 12 digits and comes back as UPC-12; a
// UPC-E comes back as its eight digits. An add-on beside the code is left aside.
// A picture larger than pictures::ReadingPixels is read shrunk, then, when that finds nothing,
// once more at up to FineReadingPixels.
std::optional<FoundCode> FindCode(const PixelView& picture);

} // namespace barcodes
