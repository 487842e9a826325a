#pragma once

#include "barcodes/MarkReading.h"
#include "query/Output.h"
#include "query/Status.h"

#include <QString>

namespace query {

// `barcode --marking TEXT|-`: the code's text, or with "-" one code a line from standard
// input. Says what the code is, then one element a line: AI, meaning, value and what it says,
// separated by tabs; with --json one object per code. Found for well-formed GS1 codes,
// NotFound for malformed ones and for texts that hold no GS1 data.
Status RunMarking(const QString& text, Output& out);

// The result of one code, as RunMarking writes it; `input` is the code as given.
Status WriteMarkReading(const barcodes::MarkReading& reading, const QString& input, Output& out,
                        const QString* file = nullptr);

} // namespace query
