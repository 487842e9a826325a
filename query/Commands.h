#pragma once

#include "barcodes/BarcodeDrawing.h"
#include "query/Arguments.h"
#include "query/Output.h"
#include "query/Status.h"

#include <functional>

namespace query {

// Each command checks its own arguments, writes its results to `out` and reports wrong usage
// with Complain().
Status RunAdditive(const Arguments& args, Output& out);
Status RunPhone(const Arguments& args, Output& out);

// Writes the drawing of a barcode as a BMP file; gives the failure's message, or an empty text
// on success.
using PictureWriter =
    std::function<QString(const barcodes::BarcodeDrawing& drawing, const QString& path)>;

// `writePicture` serves --bmp; it is only called when that option was given.
Status RunBarcode(const Arguments& args, Output& out, const PictureWriter& writePicture);

// Wrong usage: the reason and where to read more; always Usage.
Status UsageError(const QString& reason);

} // namespace query
