#include "printing/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace printing {

QPixmap svgPicture(const QString& resource, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace printing
