#pragma once

#include "pictures/PictureLimits.h"

#include <QImage>

class QByteArray;
class QString;

// Opens a picture from outside (a barcode, a label): any raster format that Qt's image
// readers know (PNG, JPEG, BMP, GIF, WebP where the plugin is present). Vector pictures (SVG) are
// no photos and are refused: they may name other files, themselves included. A picture larger than
// MaxPicturePixels, a file that is no picture, a damaged or cut-off one, an empty file or a
// folder give a null image. Pictures from outside are opened in the reader process
// (marquetrix-reader), which limits what a decoder may take.
namespace pictures {

// Why no picture came back.
// OutOfMemory: decoded, it would take more than Qt's allocation limit for one picture.
enum class PictureProblem { None, Unreadable, TooLarge, Vector, OutOfMemory };

// `maxPixels`: the most pixels a JPEG photo is opened at, as FineReadingPixels describes; other
// formats are opened whole.
QImage LoadPicture(const QString& path, PictureProblem* problem = nullptr,
                   qint64 maxPixels = FineReadingPixels);
QImage LoadPicture(const QByteArray& bytes, PictureProblem* problem = nullptr,
                   qint64 maxPixels = FineReadingPixels);

// Whether Qt reads this format (as QImageReader names it) as pixels: SVG and SVGZ are not.
bool IsRasterFormat(const QByteArray& format);

// A PNG file with its critical chunks only (and transparency): text, colour profiles and other
// extras are what a hostile file inflates, and reading codes needs none of them. A chunk that
// claims more bytes than follow ends the file there. Other bytes come back unchanged.
QByteArray EssentialPngChunks(const QByteArray& bytes);

} // namespace pictures
