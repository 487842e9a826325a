#pragma once

#include <QByteArray>
#include <optional>

class QFile;

namespace reader {

// The bytes of the picture file, mapped into memory while `file` stays open: decoded where the
// system keeps them, without a copy. Empty for anything but a regular file within
// pictures::MaxPictureBytes (a named pipe would block the opening) or one that cannot be mapped.
QByteArray MappedPicture(QFile& file);

// The answer to a barcode or marking request on a JPEG photo that decodes cleanly to grey: the
// common case, read with QtCore alone. Nothing for anything else (another format, a damaged,
// CMYK or too large photo): the full reader answers those, and logs why.
std::optional<QByteArray> AnswerJpegBarcode(const QByteArray& bytes, const char* request);

} // namespace reader
