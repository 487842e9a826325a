#pragma once

#include "pictures/GreyImage.h"

#include <QSize>

class QByteArray;

namespace pictures {

// Whether the bytes begin as a JPEG file does.
bool IsJpeg(const QByteArray& bytes);

// The scale, in eighths, at which a JPEG photo of this size is decoded to keep within
// `maxPixels`: the largest of 1/2, 1/4 and 1/8, the decoder's quickest scales; 8 when it is
// not larger.
int JpegReadingEighths(QSize size, qint64 maxPixels);

// The brightness of a JPEG photo, decoded straight to 8-bit grey at the scale above: all that
// reading a code or a text needs, without the colour planes, their conversion to RGB and four
// bytes a pixel; turned upright by its EXIF orientation, as Qt turns it. A photo whose header
// names more than `largestPixels` is not decoded (*tooLarge). Only for colour (YCbCr) and grey
// JPEGs that decode without a single warning; anything else, cut-off and damaged files
// included, gives a null picture, and the caller decodes it the general way.
GreyImage GreyJpeg(const QByteArray& bytes, qint64 maxPixels, qint64 largestPixels, bool* tooLarge);

} // namespace pictures
