#pragma once

// The label photo the OCR benchmarks and yardsticks read: 4000 x 3000, a label's ingredient
// list filling most of the frame on grey paper.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace benchpictures {

// A 4000 x 3000 photo: a label's ingredient list filling most of the frame, grey paper.
inline QImage labelPhoto() {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(236, 232, 224));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(80);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    const QStringList lines{
        QStringLiteral("Состав: вода питьевая, сахар, масло"),
        QStringLiteral("подсолнечное, яичный желток, крахмал,"),
        QStringLiteral("соль, регулятор кислотности лимонная"),
        QStringLiteral("кислота (Е330), уксусная кислота,"),
        QStringLiteral("загустители: ксантановая камедь,"),
        QStringLiteral("гуаровая камедь; консерванты: бензоат"),
        QStringLiteral("натрия, сорбат калия (E202); краситель"),
        QStringLiteral("бета-каротин, усилитель вкуса глутамат"),
        QStringLiteral("натрия (E 621), эмульгатор Е-471."),
    };
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(300, 500 + i * 220, lines[i]);
    return photo;
}

} // namespace benchpictures
