#pragma once

#include <QString>

namespace pictograms {

// The picture of row r (1 to RowCount): our own SVG drawing, 80 x 80 pixels at its natural
// size.
QString PicturePath(int r);

} // namespace pictograms
