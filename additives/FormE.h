#pragma once

#include "controls/SectionWindow.h"
#include "printing/Printout.h"

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class TabStrip;
class XPButton;

// The food-additive section: decoding one E-code on the first tab, the category lists on
// the second. Nothing of it outlives the window.
class FormE : public SectionWindow, public printing::Printout {
    Q_OBJECT
public:
    explicit FormE(QWidget* parent = nullptr);
    ~FormE() override;

    printing::Printout* printout() override { return this; }
    void loadContent() override;
    void ToPrinter(printing::PrintSurface& printer) override;

    // Fills List1 with the 27 category entries.
    void ZapolnSpisok();

private:
    void buildFirstTab(QWidget* page);
    void buildSecondTab(QWidget* page);
    void decode();
    void showDecoded(const QString& typed);
    void showCategory();
    void printDecoded(printing::PrintSurface& printer) const;
    void printCategories(printing::PrintSurface& printer) const;

    TabStrip* m_tabs = nullptr; // TabButton(0..1), Picture1(0..1), Line1

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    XPButton* Command1 = nullptr;
    std::array<QLabel*, 6> Label2{};
    std::array<QLabel*, 6> Label3{};
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;

    QLabel* Label6 = nullptr;
    QListWidget* List1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;

    QLabel* EBase = nullptr;
    QLabel* Ebase2 = nullptr;

    // Set while the combo's edit reports the end of editing, during which the combo also
    // announces a matching item as chosen; that is no choice of the user's.
    bool m_editingFinishing = false;
};
