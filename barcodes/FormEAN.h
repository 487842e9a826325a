#pragma once

#include "controls/SectionWindow.h"

class FormEAN : public SectionWindow {
    Q_OBJECT
public:
    explicit FormEAN(QWidget* parent = nullptr);

    void Load() override;
    bool hasToPrinter() const override { return true; }
    void ToPrinter(printing::PrintSurface& printer) override;
};
