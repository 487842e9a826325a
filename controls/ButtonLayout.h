#pragma once

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

// The push button's arithmetic: face tints, text boxes, picture place, alignment flags and the
// access key. Pure functions, so they are checked without a window.
namespace controls {

// Rounds to the nearest integer, a half going to the even neighbour (67.5 -> 68, 239.5 -> 240).
int roundHalfEven(double value);

// The face tint of two RGB values (&H00BBGGRR&): strong for the pressed face, weak for hover.
std::uint32_t TintRgb(std::uint32_t faceRgb, std::uint32_t accentRgb, bool strong);

// Text drawing flags of TextAlignH (across) or TextAlignV (down): 0 centre, 2 right/bottom,
// anything else left/top.
Qt::Alignment AlignFlags(int value, bool across);

// A box in pixels with right and bottom exclusive.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect toRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const PixelBox&) const = default;
};

// Box A holds the caption in the normal, hover and disabled looks; box B, one pixel right and
// down, in the pressed look and for the light copy of the engraved caption.
struct TextBoxes {
    PixelBox a, b;
};
TextBoxes CaptionBoxes(int widthTw, int heightTw, int tx = 15, int ty = 15);

// Where the picture goes, in twips from the button's top-left corner. The size used is always
// that of the normal picture (pixels), whichever picture is drawn.
QPoint PicturePlace(int widthTw, int heightTw, QSize normalPicturePx, int alignH, int alignV,
                    int tx = 15, int ty = 15);

// The access key that a caption sets, if any: the character after the first single "&" that
// is not the caption's last character; "&&" stands for a plain "&".
std::optional<QChar> ScanAccessKey(const QString& caption);

// The caption as the button shows it: every single "&" left out, "&&" as one "&".
QString CaptionAsShown(const QString& caption);

} // namespace controls
