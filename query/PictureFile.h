#pragma once

#include "query/Commands.h"

#include <QByteArray>

namespace query {

// Reads a barcode from a picture file with the window's reader.
PictureReading ReadBarcodePicture(const QByteArray& name);

// Reads the text on a photo of a label with the window's reader.
TextReading ReadPictureText(const QByteArray& name);

} // namespace query
