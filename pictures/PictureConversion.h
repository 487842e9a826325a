#pragma once

#include <QImage>
#include <QSize>

// Converting and scaling pictures on the calling thread alone. Qt converts and smooth-scales a
// large picture in pieces on its pool's threads and waits for them; in the picture reader,
// within its limits, those threads may never start, and the wait would last for ever. A
// picture of one line Qt converts itself, on the calling thread.
namespace pictures {

// The picture in `format`, converted one line at a time. When the picture has an alpha
// channel and the format has none, its transparent parts stand on white paper, as a label's
// or a code's background would.
QImage ConvertedByLines(const QImage& picture, QImage::Format format);

// The 8-bit grey picture at `size`: each new pixel the average of the area it covers when
// shrinking, the linear blend of its neighbours when growing (pixel centres kept in place).
QImage ScaledGrey(const QImage& grey, QSize size);

} // namespace pictures
