#pragma once

// Pictures the tests make themselves, handed over as a user's file or a phone's photo would be.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <algorithm>

namespace testpictures {

// The picture as a file of the format ("PNG", "JPEG" at the quality given).
inline QByteArray encoded(const QImage& picture, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

// Every pixel's grey level moved by up to `amplitude` either way, as a camera's sensor does.
inline QImage withNoise(const QImage& picture, int amplitude, quint32 seed = 7) {
    QImage img = picture.convertToFormat(QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int d = int(rng.bounded(2 * amplitude + 1)) - amplitude;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
    return img;
}

// The picture as a JPEG file whose EXIF orientation mark asks viewers to turn it by `mark`.
inline QByteArray jpegWithMark(const QImage& picture, QImageIOHandler::Transformations mark) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setTransformation(mark);
    if (!writer.write(picture))
        qFatal("JPEG not written");
    return bytes;
}

} // namespace testpictures
