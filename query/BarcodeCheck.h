#pragma once

#include "barcodes/BarcodeType.h"
#include "query/Output.h"
#include "query/Status.h"

#include <optional>

class QIODevice;

namespace barcodes {
struct DecodeResult;
}

namespace query {

// A decoded code as one JSON object, with the number of its input line when it comes from a
// check: the one place that writes it.
void WriteDecodedJson(Output& out, const barcodes::DecodeResult& result,
                      std::optional<qint64> line = std::nullopt);

// Judges every line of the input as a code of `type` (none: by its length) and writes one
// result per line, in order. A read error ends the run; its description goes to *readError.
Status CheckLines(QIODevice& input, std::optional<barcodes::BarcodeType> type, bool licence,
                  Output& out, QString* readError);

// CheckLines over a file, or standard input for "-"; unreadable input is reported as Usage.
Status CheckCodes(const QString& path, std::optional<barcodes::BarcodeType> type, bool licence,
                  Output& out);

} // namespace query
