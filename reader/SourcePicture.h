#pragma once

#include <QImage>

class QString;

namespace reader {

// The picture of a request: the file, or for "-" the bytes on standard input, opened within
// the limits of pictures::LoadPicture (raster only, up to 50 megapixels, turned upright by its
// EXIF orientation; a JPEG photo at no more than `maxPixels`, as LoadPicture opens it). A null
// image when there is none, with the reason word of the "none" answer in *reason.
QImage SourcePicture(const QString& source, const char** reason, qint64 maxPixels);

} // namespace reader
