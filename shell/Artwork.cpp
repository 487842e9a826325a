#include "shell/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace artwork {

QPixmap render(const QString& name, int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/shell/") + name);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return pixmap;
}

QIcon windowIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(render(QStringLiteral("icon.svg"), side, side));
    return icon;
}

} // namespace artwork
