#pragma once

#include "barcodes/BarcodeDrawing.h"

#include <QImage>
#include <QString>

class QPainter;

namespace barcodes {

// The drawing surface of both pages: 3705 x 1860 twips, 247 x 124 pixels on screen.
inline constexpr int PictureWidthTwips = 3705;
inline constexpr int PictureHeightTwips = 1860;

// Clears the surface to white and draws the code. The painter's coordinates are twips.
void DrawBarCode(QPainter& painter, const BarcodeDrawing& drawing);

// The drawing on a new white image with `scale` pixels per 15 twips (scale 1 is
// the 247 x 124 screen picture; a screen's pixel density may give a fractional scale).
QImage RenderBarCode(const BarcodeDrawing& drawing, qreal scale = 1);

// A blank picture of the same size.
QImage BlankPicture(qreal scale = 1);

} // namespace barcodes
