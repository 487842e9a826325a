#include "controls/SectionWindow.h"

#include "controls/WindowFont.h"

SectionWindow::SectionWindow(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setFont(tahomaFont());
}
