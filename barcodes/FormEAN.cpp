#include "barcodes/FormEAN.h"

FormEAN::FormEAN(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormEAN"));
}

void FormEAN::Load() {}

void FormEAN::ToPrinter(printing::PrintSurface&) {}
