#pragma once

#include "query/Commands.h"

#include <QByteArray>

namespace query {

// The reader's log on standard error: its warnings and library messages, in English, when
// `verbose` (--verbose), else nothing; QT_LOGGING_RULES of the user's own decide over both.
void SetReaderLog(bool verbose);

// Reads a barcode from a picture file (its name's bytes, or "-") with the window's reader.
PictureReading ReadBarcodePicture(const QByteArray& name);

// Reads the text on a photo of a label with the window's reader.
TextReading ReadPictureText(const QByteArray& name);

} // namespace query
