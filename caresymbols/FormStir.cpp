#include "caresymbols/FormStir.h"

#include <QFont>

FormStir::FormStir(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormStir"));
}

// The care-symbol catalogue is not here yet: the frame shows nothing and offers nothing to
// print, so it leaves the print button disabled.
void FormStir::Load() {}

void FormStir::ToPrinter(printing::PrintSurface&) {}
