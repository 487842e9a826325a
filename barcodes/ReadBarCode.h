#pragma once

#include "barcodes/FindCode.h"
#include "barcodes/FoundCode.h"
#include "pictures/LoadPicture.h"

#include <optional>

class QImage;

namespace barcodes {

// Finds a barcode on the picture as FindCode does (barcodes/FindCode.h), whatever its format.
std::optional<FoundCode> ReadBarCode(const QImage& picture);

} // namespace barcodes
