#include "phonecodes/PhonePictures.h"

#include "controls/SvgPicture.h"

#include <QImage>
#include <QPainter>

namespace phonecodes {

// Images, not pixmaps, are cached: they may outlive the application object.
QPixmap HandsetPicture() {
    static const QImage image = svgImage(QStringLiteral(":/phonecodes/handset.svg"), {16, 16});
    return QPixmap::fromImage(image);
}

QPixmap SortMarkPicture() {
    static const QImage image = svgImage(QStringLiteral(":/phonecodes/dot.svg"), {16, 16});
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
