#include "controls/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

QImage svgImage(const QString& resource, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QPixmap svgPicture(const QString& resource, QSize size) {
    return QPixmap::fromImage(svgImage(resource, size));
}

QPixmap headerBarPicture() {
    return svgPicture(QStringLiteral(":/controls/headerbar.svg"), {110, 22});
}
