#include "phonecodes/FormTEL.h"

FormTEL::FormTEL(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormTEL"));
}

void FormTEL::Load() {}
