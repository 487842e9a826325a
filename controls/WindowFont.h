#pragma once

#include <QFont>

// Tahoma at a point size given with its fraction (8.25, 6.75), as the windows specify it;
// every window uses 8.25 pt unless it says otherwise.
inline QFont tahomaFont(double points = 8.25, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
