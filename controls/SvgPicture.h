#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Our SVG artwork, drawn on a transparent background at a size in device-independent pixels
// for a screen of the given device pixel ratio: the result has size x ratio pixels and
// carries the ratio, so it shows at its size and stays sharp on a high-density screen.
QImage svgImage(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);
QPixmap svgPicture(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// The header bar behind the titles of the main window, the About window and the print dialog.
QPixmap headerBarPicture(qreal devicePixelRatio = 1.0);
