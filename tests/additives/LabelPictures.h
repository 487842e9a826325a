#pragma once

// Photos of ingredient lists, drawn by the test: a few lines of a real-looking list in a
// chosen font, turned a little and compressed as a phone would.

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>

namespace labels {

// The list, as a label prints it.
inline const QStringList Lines{
    QStringLiteral("Состав: вода, сахар, яблочный сок, регулятор"),
    QStringLiteral("кислотности лимонная кислота, консерванты:"),
    QStringLiteral("бензоат натрия, сорбат калия, краситель E 120,"),
    QStringLiteral("подсластитель аспартам, загуститель пектин."),
};

inline QString text() {
    return Lines.join(u'\n');
}

struct Look {
    QString family = QStringLiteral("Liberation Sans");
    double angle = 0;   // degrees, clockwise
    bool noisy = false; // grain over the picture
};

// Black text on a white label, 40 pixels per line.
inline QImage draw(const Look& look, const QStringList& lines = Lines) {
    QImage picture(1400, 420, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(picture.width() / 2.0, picture.height() / 2.0);
    painter.rotate(look.angle);
    painter.translate(-picture.width() / 2.0, -picture.height() / 2.0);
    QFont font(look.family);
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(60, 90 + i * 70, lines[i]);
    painter.end();
    if (look.noisy) {
        QRandomGenerator random(3);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int shift = int(random.bounded(41)) - 20;
                const int grey = std::clamp(qGray(row[x]) + shift, 0, 255);
                row[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return picture;
}

// The picture as a file of the format ("PNG", "JPEG" at the quality given).
inline QByteArray encoded(const QImage& picture, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

} // namespace labels
