#pragma once

#include "pictures/ReaderJob.h"

class QImage;
class QMimeData;

// Pictures that arrive by drag and drop or through the clipboard: a picture itself (from a
// browser or a viewer), the bytes of a picture file (image/png, image/jpeg, ...), or links to
// local picture files (from a file manager). Nothing here decodes a picture from outside:
// that is the reader's work, in its own process.
namespace pictures {

// Whether the data seems to hold a raster picture; only headers of linked files are read, so
// this is quick enough to answer while a drag moves over the window. Vector pictures (SVG)
// are refused.
bool HasPicture(const QMimeData& data);

// The picture it holds, for the reader; empty when there is none. A linked file comes first,
// as it is the original; then picture bytes; then a picture object of this program.
pictures::PictureSource PictureFrom(const QMimeData& data);

// A picture already in memory, as bytes for the reader; empty when it is null or above
// MaxPicturePixels.
pictures::PictureSource PictureOf(const QImage& picture);

} // namespace pictures
