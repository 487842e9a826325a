#include "controls/SvgPicture.h"

#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/Logging.h"

#include <QPainter>
#include <QSvgRenderer>

QImage svgImage(const QString& resource, QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        qCWarning(lcControls) << "no SVG picture in" << resource;
        return image;
    }
    // The painter works in device-independent pixels: the image's ratio scales it.
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QPixmap svgPicture(const QString& resource, QSize size, qreal devicePixelRatio) {
    return QPixmap::fromImage(svgImage(resource, size, devicePixelRatio));
}

QLabel* placeSvgImage(QWidget* parent, const QString& name, const QString& resource, int left,
                      int top, int width, int height) {
    const QPixmap picture =
        svgPicture(resource, twips::size(width, height), parent->devicePixelRatioF());
    QLabel* image = placeImage(parent, name, picture, left, top, width, height);
    // The header bar only lies behind a title, which says everything.
    if (resource == headerBarArtwork())
        markDecorative(image);
    return image;
}
