#include "phonecodes/PhonePictures.h"

#include "controls/SvgPicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace phonecodes {

namespace {

// Drawn once per screen density (the densest screen's); images, not pixmaps, are cached: they
// may outlive the application object.
QPixmap cachedPicture(QImage& cache, const QString& resource) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (cache.isNull() || cache.devicePixelRatio() != ratio)
        cache = svgImage(resource, {16, 16}, ratio);
    return QPixmap::fromImage(cache);
}

} // namespace

QPixmap HandsetPicture() {
    static QImage image;
    return cachedPicture(image, QStringLiteral(":/phonecodes/handset.svg"));
}

QPixmap SortMarkPicture() {
    static QImage image;
    return cachedPicture(image, QStringLiteral(":/phonecodes/dot.svg"));
}

QPixmap BandTile() {
    QImage tile(80, 2 * BandRowHeight, QImage::Format_RGB32);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 80, BandRowHeight, QColor(242, 247, 249));
    painter.fillRect(0, BandRowHeight, 80, BandRowHeight, QColor(254, 254, 254));
    painter.end();
    return QPixmap::fromImage(tile);
}

} // namespace phonecodes
