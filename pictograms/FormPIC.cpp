#include "pictograms/FormPIC.h"

#include <QFont>

FormPIC::FormPIC(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormPIC"));
}

// The pictogram catalogue is not here yet: the frame shows nothing and offers nothing to
// print, so it leaves the print button disabled.
void FormPIC::Load() {}

void FormPIC::ToPrinter(printing::PrintSurface&) {}
