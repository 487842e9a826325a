#pragma once

#include <QImage>

namespace barcodes {

// An 8-bit grey picture of this size, its pixels not yet set; a large one in huge pages where
// the system has them, mapped in a few faults instead of one per 4 KB.
QImage NewGreyPicture(int width, int height);

} // namespace barcodes
