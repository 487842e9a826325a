#pragma once

#include <QString>

namespace pictograms {

struct Pictogram;

// The picture of row r (1 to RowCount): our own SVG drawing, 80 x 80 pixels at its natural
// size.
QString PicturePath(int r);
// The same for a pictogram of the catalogue.
QString PicturePath(const Pictogram& pictogram);

} // namespace pictograms
