#pragma once

#include <QImage>

class QByteArray;

namespace barcodes {

// The brightness of a JPEG photo, decoded straight to 8-bit grey at `eighths`/8 of its size
// (1 to 8): all that reading a code needs, without the colour planes, their conversion to RGB
// and four bytes a pixel. Only for colour (YCbCr) and grey JPEGs that decode without a single
// warning; anything else, cut-off and damaged files included, gives a null image, and the
// caller decodes it the general way.
QImage GreyJpeg(const QByteArray& bytes, int eighths);

} // namespace barcodes
