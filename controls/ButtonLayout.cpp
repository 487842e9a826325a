#include "controls/ButtonLayout.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace controls {

int roundHalfEven(double value) {
    // nearbyint follows the current rounding mode; make sure it is the default one.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return static_cast<int>(r);
}

std::uint32_t TintRgb(std::uint32_t faceRgb, std::uint32_t accentRgb, bool strong) {
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double f = double((faceRgb >> shift) & 0xFFu);
        const double a = double((accentRgb >> shift) & 0xFFu);
        const double c =
            strong ? (f + a) / 2 + (255 - f) * 100 / 255 : (f + a) / 2 + (255 - a) * 100 / 255 / 2;
        result |= std::uint32_t(std::clamp(roundHalfEven(c), 0, 255)) << shift;
    }
    return result;
}

Qt::Alignment AlignFlags(int value, bool across) {
    if (across)
        return value == 0 ? Qt::AlignHCenter : (value == 2 ? Qt::AlignRight : Qt::AlignLeft);
    return value == 0 ? Qt::AlignVCenter : (value == 2 ? Qt::AlignBottom : Qt::AlignTop);
}

TextBoxes CaptionBoxes(int widthTw, int heightTw, int tx, int ty) {
    const int right = roundHalfEven(double(widthTw) / tx - 2);
    const int bottom = roundHalfEven(double(heightTw) / ty - 2);
    const PixelBox a{1, 0, right, bottom};
    return {a, {a.left + 1, a.top + 1, a.right + 1, a.bottom + 1}};
}

namespace {
int placeAlong(int align, int extentTw, int pictureTw, int perPixel) {
    switch (align) {
    case 0:
        return roundHalfEven((extentTw - pictureTw) / 2.0);
    case 1:
        return perPixel;
    case 2:
        return extentTw - 2 * perPixel - pictureTw;
    default:
        return 0;
    }
}
} // namespace

QPoint PicturePlace(int widthTw, int heightTw, QSize normalPicturePx, int alignH, int alignV,
                    int tx, int ty) {
    return {placeAlong(alignH, widthTw, tx * normalPicturePx.width(), tx),
            placeAlong(alignV, heightTw, ty * normalPicturePx.height(), ty)};
}

std::optional<QChar> ScanAccessKey(const QString& caption) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = caption.indexOf(QLatin1Char('&'), from);
        if (p < 0 || p + 1 >= caption.size())
            return std::nullopt;
        if (caption.at(p + 1) != QLatin1Char('&'))
            return caption.at(p + 1);
        from = p + 2;
    }
}

QString CaptionAsShown(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&x" shows x, "&&" shows "&", a last "&" shows nothing.
        if (caption.at(i) == QLatin1Char('&'))
            ++i;
        if (i < caption.size())
            shown += caption.at(i);
    }
    return shown;
}

} // namespace controls
