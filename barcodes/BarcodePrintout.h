#pragma once

#include "barcodes/Decode.h"
#include "barcodes/DrawBarCode.h"

#include <optional>

namespace printing {
class PrintSurface;
}

namespace barcodes {

// The decoding page in Times New Roman 12 pt: the type chosen, the picture of the decoded code
// and its four result rows, the verdict dark blue when genuine and dark red otherwise. Before a
// decoding the picture is blank and the rows are captions alone.
void PrintDecoding(printing::PrintSurface& printer, BarcodeType chosenType,
                   const std::optional<DecodeResult>& decoded);

// The generation page: the type chosen and the picture of the composed code (blank before one).
void PrintGeneration(printing::PrintSurface& printer, BarcodeType chosenType,
                     const std::optional<BarcodeDrawing>& composed);

} // namespace barcodes
