#pragma once

#include "controls/SectionWindow.h"

class FormStir : public SectionWindow {
    Q_OBJECT
public:
    explicit FormStir(QWidget* parent = nullptr);

    void Load() override;
    bool hasToPrinter() const override { return true; }
    void ToPrinter(printing::PrintSurface& printer) override;
};
