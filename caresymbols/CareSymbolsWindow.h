#pragma once

#include "controls/SectionWindow.h"
#include "printing/Printout.h"

#include <QList>

class ArrowKeyGroup;
class QFrame;
class QLabel;
class XPButton;

// The care-symbol section: every symbol of the catalogue as a picture button; the chosen one's
// picture and meaning below. Rebuilt each time the section opens.
class CareSymbolsWindow : public SectionWindow, public printing::Printout {
    Q_OBJECT
public:
    explicit CareSymbolsWindow(QWidget* parent = nullptr);

    printing::Printout* printout() override { return this; }
    // The whole catalogue, whichever symbol is chosen.
    void ToPrinter(printing::PrintSurface& printer) override;

    // The symbol shown below the panel, counted from 1; 0 before the window has loaded.
    int chosenSymbol() const { return m_chosen; }

protected:
    void loadContent() override;

private:
    void makeSymbolButtons();
    void showSymbol(int index);

    QFrame* m_panelFrame = nullptr;
    QWidget* m_symbolPanel = nullptr;
    // Index 0 is the hidden template; 1 to 39 are the symbols.
    QList<XPButton*> m_symbolButtons;
    ArrowKeyGroup* m_keyboard = nullptr;
    QFrame* m_pictureFrame = nullptr;
    QLabel* m_chosenPicture = nullptr;
    QLabel* m_chosenMeaning = nullptr;
    int m_chosen = 0;
};
