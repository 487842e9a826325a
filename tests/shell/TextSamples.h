#pragma once

// Window text drawn for the font tests: black on white, as a label shows it.

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>

inline QImage drawn(const QFont& font, const QString& text) {
    QWidget window;
    window.resize(300, 40);
    auto* label = new QLabel(text, &window);
    label->setFont(font);
    label->setGeometry(0, 0, 300, 40);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Window, Qt::white);
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    window.show();
    return label->grab().toImage();
}

// The darkness of a picture: the sum of every pixel's distance from white.
inline qint64 ink(const QImage& img) {
    qint64 sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += 255 - qGray(img.pixel(x, y));
    return sum;
}

inline const QString Sample = QStringLiteral("Меню Пищевые добавки Примечание Печать");

// Where a window's label lays the font out off whole pixels: a blank other than 3 px, or the
// first letter of a sample line whose advance has a fraction. Empty when there is none.
inline QString fractionalAdvance(const QFont& font) {
    QLabel label;
    label.setFont(font);
    const QFontMetricsF m(label.font());
    if (m.horizontalAdvance(QLatin1Char(' ')) != 3.0)
        return QStringLiteral("blank of %1 px").arg(m.horizontalAdvance(QLatin1Char(' ')));
    for (QChar c : QStringLiteral("Выбрав диапазон \"Код для внутреннего пользования\""))
        if (m.horizontalAdvance(c) != qRound(m.horizontalAdvance(c)))
            return QStringLiteral("%1 of %2 px").arg(c).arg(m.horizontalAdvance(c));
    return QString();
}
