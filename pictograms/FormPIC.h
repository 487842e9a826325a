#pragma once

#include "controls/SectionWindow.h"

class FormPIC : public SectionWindow {
    Q_OBJECT
public:
    explicit FormPIC(QWidget* parent = nullptr);

    void Load() override;
    bool hasToPrinter() const override { return true; }
    void ToPrinter(printing::PrintSurface& printer) override;
};
