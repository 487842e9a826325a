#pragma once

#include "barcodes/DataCode.h"
#include "barcodes/FindCode.h"
#include "barcodes/FoundCode.h"
#include "pictures/LoadPicture.h"

#include <optional>

class QImage;

namespace barcodes {

// Finds a barcode on the picture as FindCode does (barcodes/FindCode.h), whatever its format.
std::optional<FoundCode> ReadBarCode(const QImage& picture);

// Finds a 2-D code or a Code 128 as FindDataCode does (barcodes/FindDataCode.h).
std::optional<DataCode> ReadDataCode(const QImage& picture);

} // namespace barcodes
