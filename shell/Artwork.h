#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The shell's own SVG pictures (resources/shell), rendered at the sizes the windows use.
namespace artwork {

// Renders ":/shell/<name>" at width x height pixels of a screen of the given pixel density.
QPixmap render(const QString& name, int width, int height, qreal devicePixelRatio = 1.0);

// The window icon at the usual icon sizes.
QIcon windowIcon();

} // namespace artwork
