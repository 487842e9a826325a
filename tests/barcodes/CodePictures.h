#pragma once

// Pictures of our own drawn codes as a camera, a scanner or a web page would give them.

#include "../support/TestPictures.h"
#include "Drawing.h"
#include "barcodes/DrawBarCode.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTransform>
#include <algorithm>

namespace codepictures {

// The drawing of the decoding page at `scale` (1: 2 pixels a module).
inline QImage drawn(const QString& type, const QString& code, int scale = 1) {
    return barcodes::RenderBarCode(drawing(type, code), scale);
}

// Turned about its centre on a white ground.
inline QImage rotated(const QImage& picture, double degrees) {
    QImage turned = picture.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(turned.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter(&out).drawImage(0, 0, turned);
    return out;
}

inline QImage scaledBy(const QImage& picture, double factor) {
    return picture.scaled(std::max(1, int(picture.width() * factor + 0.5)),
                          std::max(1, int(picture.height() * factor + 0.5)), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

// A box blur of the given radius, run twice (close to a Gaussian).
inline QImage blurred(const QImage& picture, int radius) {
    QImage img = picture.convertToFormat(QImage::Format_Grayscale8);
    const int w = img.width(), h = img.height();
    for (int pass = 0; pass < 4; ++pass) {
        const bool horizontal = pass % 2 == 0;
        QImage out(img.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y) {
            uchar* dst = out.scanLine(y);
            for (int x = 0; x < w; ++x) {
                int sum = 0, n = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int sx = horizontal ? std::clamp(x + d, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + d, 0, h - 1);
                    sum += img.constScanLine(sy)[sx];
                    ++n;
                }
                dst[x] = uchar(sum / n);
            }
        }
        img = out;
    }
    return img;
}

using testpictures::encoded;
using testpictures::withNoise;

inline QImage jpegRoundTrip(const QImage& picture, int quality) {
    return QImage::fromData(encoded(picture, "JPG", quality), "JPG");
}

// A colourful, cluttered, shaded scene with sensor noise, like a photo of a shelf.
inline QImage photo(QSize size, quint32 seed = 11) {
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, QColor(96, 70, 52));
    shade.setColorAt(1, QColor(182, 168, 140));
    p.fillRect(img.rect(), shade);
    const int unit = std::max(8, size.width() / 40);
    for (int i = 0; i < 60; ++i) {
        const QColor c = QColor::fromHsv(int(rng.bounded(360)), 60 + int(rng.bounded(160)),
                                         60 + int(rng.bounded(180)));
        const QRectF r(rng.bounded(size.width()), rng.bounded(size.height()),
                       unit * (1 + rng.bounded(8.0)), unit * (1 + rng.bounded(6.0)));
        p.setPen(QPen(c.darker(150), unit / 8.0));
        p.setBrush(c);
        if (i % 3 == 0)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, unit / 3.0, unit / 3.0);
    }
    // Printed text on the packs: thin dark strokes of many widths.
    p.setPen(QPen(QColor(30, 30, 40), std::max(1, unit / 10)));
    for (int i = 0; i < 40; ++i) {
        const QPointF at(rng.bounded(size.width()), rng.bounded(size.height()));
        for (int k = 0; k < 12; ++k)
            p.drawLine(at + QPointF(k * unit / 3.0, 0),
                       at + QPointF(k * unit / 3.0 + rng.bounded(unit / 4.0), unit / 2.0));
    }
    p.end();
    return withNoise(img, 10, seed);
}

// Lays a drawn code onto a picture, `width` pixels wide, centred at `centre`, tilted, with the
// slight blur of a lens.
inline void placeCode(QImage& onto, const QImage& code, QPointF centre, double width,
                      double degrees = 0) {
    QPainter p(&onto);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(degrees);
    const double f = width / code.width();
    p.scale(f, f);
    p.drawImage(QPointF(-code.width() / 2.0, -code.height() / 2.0), code);
}

} // namespace codepictures
