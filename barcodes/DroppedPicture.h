#pragma once

#include <QImage>

class QMimeData;

// Pictures that arrive by drag and drop or through the clipboard: a picture itself (from a
// browser or a viewer), the bytes of a picture file (image/png, image/jpeg, ...), or links to
// local picture files (from a file manager).
namespace barcodes {

// Whether the data seems to hold a picture; only headers of linked files are read, so this is
// quick enough to answer while a drag moves over the window.
bool HasPicture(const QMimeData& data);

// The picture it holds, with the limits of LoadPicture; null when none can be read. A linked
// file comes first, as it is the original; then picture bytes; then a picture object.
QImage PictureFrom(const QMimeData& data);

} // namespace barcodes
