#pragma once

#include "controls/SectionWindow.h"
#include "printing/Printout.h"

class FormStir : public SectionWindow, public printing::Printout {
    Q_OBJECT
public:
    explicit FormStir(QWidget* parent = nullptr);

    void Load() override;
    void ToPrinter(printing::PrintSurface& printer) override;
};
