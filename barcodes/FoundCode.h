#pragma once

#include "barcodes/BarcodeType.h"

#include <QString>

namespace barcodes {

// A code read from a picture: its type and all its digits.
struct FoundCode {
    BarcodeType type = BarcodeType::Ean13;
    QString digits;
    bool operator==(const FoundCode&) const = default;
};

} // namespace barcodes
