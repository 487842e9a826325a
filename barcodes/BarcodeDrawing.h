#pragma once

#include "barcodes/BarcodeType.h"
#include "barcodes/Decode.h"

#include <QString>

namespace barcodes {

// What to draw: the symbol of a code with its digits and, for a product made under licence,
// the chevron mark after them.
struct BarcodeDrawing {
    BarcodeType type = BarcodeType::Ean13;
    QString digits;
    bool licence = false;
    bool operator==(const BarcodeDrawing&) const = default;
};

// The drawing of a decoded code, with the mark when it was decoded as made under licence; a
// UPC-E as the UPC-12 it stands for.
inline BarcodeDrawing DrawingOf(const DecodeResult& decoded) {
    if (decoded.type == BarcodeType::UpcE && !decoded.upcA.isEmpty())
        return {BarcodeType::Upc12, decoded.upcA, decoded.licence};
    return {decoded.type, decoded.code, decoded.licence};
}

} // namespace barcodes
