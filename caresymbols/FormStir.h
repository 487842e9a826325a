#pragma once

#include "controls/SectionWindow.h"
#include "printing/Printout.h"

#include <QList>

class QFrame;
class QLabel;
class XPButton;

// The care-symbol section: every symbol of the catalogue as a picture button; the chosen one's
// picture and meaning below. Rebuilt each time the section opens.
class FormStir : public SectionWindow, public printing::Printout {
    Q_OBJECT
public:
    explicit FormStir(QWidget* parent = nullptr);

    void Load() override;
    void ToPrinter(printing::PrintSurface& printer) override;

private:
    void XPButton1_Click(int Index);

    QFrame* Text1 = nullptr;
    QWidget* Picture2 = nullptr;
    // Index 0 is the hidden template; 1 to 39 are the symbols.
    QList<XPButton*> XPButton1;
    QFrame* Text2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
};
