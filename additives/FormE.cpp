#include "additives/FormE.h"

FormE::FormE(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormE"));
}

void FormE::Load() {}

void FormE::ToPrinter(printing::PrintSurface&) {}
