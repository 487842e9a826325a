#include "caresymbols/FormStir.h"

FormStir::FormStir(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormStir"));
}

void FormStir::Load() {}

void FormStir::ToPrinter(printing::PrintSurface&) {}
