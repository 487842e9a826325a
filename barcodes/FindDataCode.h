#pragma once

#include "barcodes/DataCode.h"
#include "barcodes/FindCode.h"

#include <optional>

namespace barcodes {

// Finds a DataMatrix, QR Code, Aztec or Code 128 symbol on the picture, upright, turned or
// tilted. A picture larger than ReadingPixels is read shrunk, then, when that finds nothing,
// once more at up to FineReadingPixels, as FindCode does.
std::optional<DataCode> FindDataCode(const PixelView& picture);

} // namespace barcodes
