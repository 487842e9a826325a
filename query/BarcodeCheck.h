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
// check, or the picture file it was read from: the one place that writes it.
void WriteDecodedJson(Output& out, const barcodes::DecodeResult& result,
                      std::optional<qint64> line = std::nullopt, const QString* file = nullptr);

// A decoded code as a line of text: code, type, country, maker, product and verdict, parted by
// tabs.
QString DecodedLine(const barcodes::DecodeResult& result);

// A CSV field appended to a row, quoted when it holds a comma, a quote or a line end
// (RFC 4180). A field that starts with "=", "+", "-", "@", a tab or a carriage return is
// quoted after an apostrophe, so that a spreadsheet shows it as text and never runs it as a
// formula (as OWASP recommends against CSV injection).
void AppendCsvField(QString& row, QStringView field);

// How the check writes its results.
struct CheckStyle {
    bool quiet = false; // only the lines that are not genuine or not codes
    bool csv = false;   // RFC 4180: a header, then line,code,type,country,maker,product,verdict
};

// Judges every line of the input as a code of `type` (none: by the count of its digits) and
// writes one result per line, in order. Codes may be written as people copy them (CodeAsCopied).
// A read error ends the run; its description goes to *readError.
Status CheckLines(QIODevice& input, std::optional<barcodes::BarcodeType> type, bool licence,
                  Output& out, QString* readError, CheckStyle style = {});

// CheckLines over a file (its name's bytes), or standard input for "-"; unreadable input is
// reported as Usage.
Status CheckCodes(const QByteArray& name, std::optional<barcodes::BarcodeType> type, bool licence,
                  Output& out, CheckStyle style = {});

} // namespace query
