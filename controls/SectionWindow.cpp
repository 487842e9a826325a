#include "controls/SectionWindow.h"

#include <QFont>

SectionWindow::SectionWindow(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void SectionWindow::ToPrinter(printing::PrintSurface&) {}
