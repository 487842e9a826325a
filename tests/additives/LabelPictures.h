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
    // Grain as a phone camera's: the label is grey, so each grey level moves.
    return look.noisy ? testpictures::withNoise(picture, 20, 3) : picture;
}

using testpictures::encoded;

} // namespace labels
