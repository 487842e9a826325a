#include "controls/Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

std::uint32_t TranslateColor(OleColor value) {
    if ((value & 0xFF000000u) == 0)
        return value;
    if ((value & 0xFF000000u) != 0x80000000u)
        return 0;
    const QPalette pal = QGuiApplication::palette();
    QColor c;
    switch (value) {
    case syscolor::ButtonFace:
        c = pal.color(QPalette::Button);
        break;
    case syscolor::ButtonText:
        c = pal.color(QPalette::ButtonText);
        break;
    case syscolor::Highlight:
        c = pal.color(QPalette::Highlight);
        break;
    case syscolor::ButtonShadow:
        c = pal.color(QPalette::Dark);
        break;
    case syscolor::Highlight3D:
        c = pal.color(QPalette::Light);
        break;
    case syscolor::InactiveCaption:
        c = pal.color(QPalette::Inactive, QPalette::Mid);
        break;
    default:
        return 0;
    }
    return fromQColor(c);
}

QColor toQColor(OleColor value) {
    const std::uint32_t v = TranslateColor(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void setTextColor(QWidget* control, OleColor value) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, toQColor(value));
    control->setPalette(palette);
}

void setFieldColor(QWidget* control, OleColor value) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, toQColor(value));
    control->setPalette(palette);
}

void setBackColor(QWidget* control, OleColor value) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, toQColor(value));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}
