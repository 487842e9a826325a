#pragma once

#include <QByteArray>
#include <optional>

class QString;

namespace reader {

// The answer to a barcode request on a JPEG photo in a file that decodes cleanly to grey: the
// common case, read with QtCore alone. Nothing for anything else (another format, a damaged,
// CMYK or too large photo, no such file): the full reader answers those, and logs why.
std::optional<QByteArray> AnswerJpegBarcode(const QString& path);

} // namespace reader
