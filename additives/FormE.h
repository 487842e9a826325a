#pragma once

#include "additives/Lookup.h"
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

    // The last decoding: what the first tab shows and prints.
    const additives::LookupResult& lookupResult() const { return m_lookup; }

private:
    void buildFirstTab(QWidget* page);
    void buildSecondTab(QWidget* page);
    void fillCategoryList();
    void decode();
    void showLookup(const QString& typed);
    void showCategory();

    TabStrip* m_tabs = nullptr;

    // First tab.
    QLabel* m_codeCaption = nullptr;
    QComboBox* m_codeCombo = nullptr;
    XPButton* m_decodeButton = nullptr;
    std::array<QLabel*, 6> m_resultCaptions{};
    std::array<QLabel*, 6> m_resultValues{};
    QLabel* m_restrictedWarning = nullptr;
    QLabel* m_noteIcon = nullptr;
    QLabel* m_noteTitle = nullptr;
    QLabel* m_noteText = nullptr;

    // Second tab.
    QLabel* m_categoryCaption = nullptr;
    QListWidget* m_categoryList = nullptr;
    QPlainTextEdit* m_categoryText = nullptr;

    additives::LookupResult m_lookup;

    // Set while the combo's edit reports the end of editing, during which the combo also
    // announces a matching item as chosen; that is no choice of the user's.
    bool m_editingFinishing = false;
};
