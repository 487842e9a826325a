#pragma once

#include "barcodes/FindCode.h"
#include "pictures/GreyImage.h"

// Grey copies of a picture for the code reader to look at: shrunk by a whole factor so that a
// large photo reads quickly, for the product codes (FindCode) and the 2-D codes (FindDataCode).
namespace barcodes::looks {

// The whole factor that brings `pixels` down to at most `limit`.
int shrinkFactor(qint64 pixels, qint64 limit);

// A grey copy shrunk by k > 1, or whole (k = 1) for a colour picture: each pixel the mean of a
// k x k block, which keeps thin bars and small modules from vanishing between samples.
pictures::GreyImage greyShrunk(const PixelView& source, int k);

// A grey picture copied whole; null when there is no memory for it.
pictures::GreyImage copied(const PixelView& source);

PixelView viewOf(const pictures::GreyImage& picture);

} // namespace barcodes::looks
