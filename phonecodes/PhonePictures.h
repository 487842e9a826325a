#pragma once

#include <QPixmap>

namespace phonecodes {

// The section's small pictures (16 x 16): the handset on every row, the dot that marks the
// sort column's header.
QPixmap HandsetPicture();
QPixmap SortMarkPicture();

// The list background: 80 x 34 pixels, the upper 17 rows RGB(242, 247, 249), the lower 17
// rows RGB(254, 254, 254); tiled behind rows of 17 pixels it shows them in alternating bands.
QPixmap BandTile();
inline constexpr int BandRowHeight = 17;

} // namespace phonecodes
