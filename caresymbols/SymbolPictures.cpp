#include "caresymbols/SymbolPictures.h"

#include "caresymbols/Logging.h"
#include "controls/SvgPicture.h"

#include <QFile>
#include <cmath>

namespace caresymbols {
namespace {

constexpr double ScreenDpi = 96;

QImage render(const CareSymbol& symbol, double scale) {
    const QString path = PicturePath(symbol);
    if (!QFile::exists(path))
        qCWarning(lcCaresymbols) << "no picture" << path;
    const QSize size(int(std::lround(symbol.width * scale)),
                     int(std::lround(PictureHeight * scale)));
    return svgImage(path, size);
}

} // namespace

QPixmap SymbolPixmap(const CareSymbol& symbol, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    QPixmap pixmap = QPixmap::fromImage(render(symbol, ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QImage SymbolImage(const CareSymbol& symbol, double dotsPerInch) {
    return render(symbol, dotsPerInch > 0 ? dotsPerInch / ScreenDpi : 1);
}

} // namespace caresymbols
