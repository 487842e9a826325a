#pragma once

// Pictures made to hurt a picture reader, each as the bytes of a file: vector pictures that
// name other files, a JPEG that takes a decoder minutes, a PNG that asks for gigabytes, and
// the largest photo a phone takes.

#include "CodePictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace hostile {

// An SVG whose picture names the file `href`: itself, a named pipe, /dev/stdin.
inline QByteArray svgNaming(const QString& href) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"100\">"
           "<image xlink:href=\"" +
           href.toUtf8() + "\" width=\"100\" height=\"100\"/></svg>\n";
}

// A progressive JPEG of `size` whose first scan comes `scans` times, each without data: every
// scan walks all the blocks, so decoding takes very long for a file of a few hundred KB.
inline QByteArray manyScansJpeg(int scans = 20'000, QSize size = {4096, 4096}) {
    QImage grey(size, QImage::Format_Grayscale8);
    grey.fill(255);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(grey);
    const qsizetype sos = jpeg.indexOf("\xff\xda");
    const int length = qFromBigEndian<quint16>(jpeg.constData() + sos + 2);
    const QByteArray header = jpeg.mid(sos, 2 + length);
    QByteArray out = jpeg.left(sos);
    for (int i = 0; i < scans; ++i)
        out += header;
    return out + "\xff\xd9";
}

// A PNG of the drawn code followed by a text chunk that claims 2 GB and holds a few bytes.
inline QByteArray pngWithHugeText(const QString& type, const QString& code) {
    QByteArray png = codepictures::encoded(codepictures::drawn(type, code), "PNG");
    png.chop(12); // IEND
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(0x7fffffffu, chunk.data());
    static const char text[] = "tEXtComment\0just a few bytes";
    return png + chunk + QByteArray(text, sizeof text - 1);
}

// A phone's 50-megapixel photo, 8160 x 6120, with the code on it, as a JPEG.
inline QByteArray largePhotoJpeg(const QString& type, const QString& code) {
    QImage photo(8160, 6120, QImage::Format_RGB32);
    photo.fill(QColor(190, 180, 160));
    codepictures::placeCode(photo, codepictures::drawn(type, code, 4), {4300, 2900}, 2400, 4);
    return codepictures::encoded(photo, "JPG", 85);
}

} // namespace hostile
