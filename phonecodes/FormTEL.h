#pragma once

#include "controls/SectionWindow.h"

class FormTEL : public SectionWindow {
    Q_OBJECT
public:
    explicit FormTEL(QWidget* parent = nullptr);

    void Load() override;
};
