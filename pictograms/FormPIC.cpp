#include "pictograms/FormPIC.h"

FormPIC::FormPIC(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormPIC"));
}

void FormPIC::Load() {}

void FormPIC::ToPrinter(printing::PrintSurface&) {}
