#include "shell/Artwork.h"

#include "controls/SvgPicture.h"

namespace artwork {

QPixmap render(const QString& name, int width, int height, qreal devicePixelRatio) {
    return svgPicture(QStringLiteral(":/shell/") + name, QSize(width, height), devicePixelRatio);
}

QIcon windowIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(render(QStringLiteral("icon.svg"), side, side));
    return icon;
}

} // namespace artwork
