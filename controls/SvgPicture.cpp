#include "controls/SvgPicture.h"

#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/Logging.h"

#include <QPainter>
#include <QPixmapCache>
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
    // One picture serves every button that shows it: the menu draws the same one five times.
    const QString key = QStringLiteral("marquetrix-svg:%1:%2x%3@%4")
                            .arg(resource)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(svgImage(resource, size, devicePixelRatio));
    QPixmapCache::insert(key, picture);
    return picture;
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
