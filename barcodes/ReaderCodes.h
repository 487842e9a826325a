#pragma once

#include "barcodes/DataCode.h"
#include "barcodes/FoundCode.h"
#include "pictures/Protocol.h"

#include <QByteArray>
#include <optional>

// Barcodes in the picture reader's answers: the reader writes the code it found in the
// protocol's words, the window and the command line read it back as a code of this section.
namespace barcodes {

// The "code" answer line for the code, ending in a line feed: "code EAN-13 4601234567893".
QByteArray CodeAnswer(const FoundCode& code);

// The code of a "code" answer: its type written exactly as TypeName() writes it and as many
// digits as the type has. Nothing for any other answer or a malformed one.
std::optional<FoundCode> CodeFrom(const pictures::Answer& answer);

// The same for a 2-D code or a Code 128: "code DataMatrix ]d20104601234567893…".
QByteArray CodeAnswer(const DataCode& code);

// The 2-D code or Code 128 of a "code" answer: one of the formats DataCode names. Nothing for
// a product code, any other answer or a malformed one.
std::optional<DataCode> DataCodeFrom(const pictures::Answer& answer);

} // namespace barcodes
