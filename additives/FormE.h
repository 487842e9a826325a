#pragma once

#include "controls/SectionWindow.h"

class FormE : public SectionWindow {
    Q_OBJECT
public:
    explicit FormE(QWidget* parent = nullptr);

    void Load() override;
    bool hasToPrinter() const override { return true; }
    void ToPrinter(printing::PrintSurface& printer) override;
};
