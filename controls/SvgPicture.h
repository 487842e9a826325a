#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Our SVG artwork, drawn at a size in pixels on a transparent background.
QImage svgImage(const QString& resource, QSize size);
QPixmap svgPicture(const QString& resource, QSize size);

// The header bar behind the titles of the main window, the About window and the print dialog.
QPixmap headerBarPicture();
