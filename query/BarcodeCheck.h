#pragma once

#include "query/Output.h"
#include "query/Status.h"

#include <QJsonObject>

class QIODevice;

namespace barcodes {
struct DecodeResult;
}

namespace query {

// The type a code of this many characters has: 13 EAN-13, 8 EAN-8, 12 UPC-12; any other
// length is judged as EAN-13, the window's first type.
int TypeForLength(qsizetype length);

// A decoded code as a JSON object.
QJsonObject DecodedObject(const barcodes::DecodeResult& result, int type);

// Judges every line of the input as a code of `type` (NoType: by its length) and writes one
// result per line, in order. A read error ends the run; its description goes to *readError.
Status CheckLines(QIODevice& input, int type, bool licence, Output& out, QString* readError);

// CheckLines over a file, or standard input for "-"; unreadable input is reported as Usage.
Status CheckCodes(const QString& path, int type, bool licence, Output& out);

} // namespace query
