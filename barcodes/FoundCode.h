#pragma once

#include "barcodes/CheckDigits.h"

#include <QString>

namespace barcodes {

// A code read from a picture: its type (Ean13, Ean8 or Upc12) and all its digits.
struct FoundCode {
    int type = NoType;
    QString digits;
    bool operator==(const FoundCode&) const = default;
};

} // namespace barcodes
