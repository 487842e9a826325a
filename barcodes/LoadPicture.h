#pragma once

#include <QImage>

class QByteArray;
class QString;

// Opens a picture to look for a barcode on: any format that Qt's image readers know (PNG, JPEG,
// BMP, GIF, WebP where the plugin is present). A picture larger than MaxPicturePixels, a file
// that is no picture, a damaged or cut-off one, an empty file or a folder give a null image.
namespace barcodes {

// 50 megapixels: the largest photos of today's phones, 8160 x 6120; a picture is refused
// before it is decoded when its header names more.
inline constexpr qint64 MaxPicturePixels = 50'000'000;

QImage LoadPicture(const QString& path);
QImage LoadPicture(const QByteArray& bytes);

} // namespace barcodes
