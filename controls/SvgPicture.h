#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

// Our SVG artwork, drawn on a transparent background at a size in device-independent pixels
// for a screen of the given device pixel ratio: the result has size x ratio pixels and
// carries the ratio, so it shows at its size and stays sharp on a high-density screen.
QImage svgImage(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);
QPixmap svgPicture(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// An image of a window definition showing our SVG artwork stretched over its place (twips):
// drawn at the image's own size and at the pixel density of the parent's screen, so nothing
// on it is enlarged.
QLabel* placeSvgImage(QWidget* parent, const QString& name, const QString& resource, int left,
                      int top, int width, int height);

// The header bar behind the titles of the main window, the About window and the print dialog.
inline QString headerBarArtwork() {
    return QStringLiteral(":/controls/headerbar.svg");
}
