#pragma once

#include <QPixmap>
#include <QString>

namespace printing {

// One of our SVG pictures (":/printing/...") drawn at the given size in pixels.
QPixmap svgPicture(const QString& resource, QSize size);

} // namespace printing
