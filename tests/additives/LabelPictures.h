#pragma once

// Photos of ingredient lists, drawn by the test: a few lines of a real-looking list in a
// chosen font, turned a little and compressed as a phone would.

#include "../support/TestPictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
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
    double scale = 1;   // the whole label larger, as a photo taken close up at full size
};

// Black text on a white label, 40 pixels per line (at scale 1).
inline QImage draw(const Look& look, const QStringList& lines = Lines) {
    QImage picture(int(1400 * look.scale), int(420 * look.scale), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(look.scale, look.scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(1400 / 2.0, 420 / 2.0);
    painter.rotate(look.angle);
    painter.translate(-1400 / 2.0, -420 / 2.0);
    QFont font(look.family);
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(60, 90 + i * 70, lines[i]);
    painter.end();
    // Grain as a phone camera's: the label is grey, so each grey level moves.
    return look.noisy ? testpictures::withNoise(picture, 20, 3) : picture;
}

using testpictures::encoded;

} // namespace labels
