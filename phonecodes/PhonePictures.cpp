#include "phonecodes/PhonePictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace phonecodes {

namespace {

QImage renderSvg(const QString& path) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

// Images, not pixmaps, are cached: they may outlive the application object.
QPixmap HandsetPicture() {
    static const QImage image = renderSvg(QStringLiteral(":/phonecodes/handset.svg"));
    return QPixmap::fromImage(image);
}

QPixmap SortMarkPicture() {
    static const QImage image = renderSvg(QStringLiteral(":/phonecodes/dot.svg"));
    return QPixmap::fromImage(image);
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
