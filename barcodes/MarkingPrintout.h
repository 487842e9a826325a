#pragma once

#include "barcodes/MarkReading.h"

#include <QString>

namespace printing {
class PrintSurface;
}

namespace barcodes {

// The marking-code page in Times New Roman 12 pt: the code's text (its separators shown),
// what the code is, then the table of its elements (AI, meaning, value as written, what it
// says), the element at fault dark red; on further pages as it needs.
void PrintMarking(printing::PrintSurface& printer, const QString& code, const MarkReading& reading);

} // namespace barcodes
