#include "controls/SectionWindow.h"

#include "controls/ReadingOrder.h"
#include "controls/WindowFont.h"

SectionWindow::SectionWindow(QWidget* parent) : QWidget(parent) {
    readInScreenOrder(this);
    setAutoFillBackground(true);
    setFont(tahomaFont());
}

void SectionWindow::load() {
    if (m_loaded)
        return;
    m_loaded = true;
    loadContent();
}
