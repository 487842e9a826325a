#pragma once

#include "additives/Ingredients.h"
#include "additives/Lookup.h"
#include "controls/SectionWindow.h"
#include "printing/Printout.h"

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QStringListModel;
class QTreeWidget;
class QTreeWidgetItem;
class TabStrip;
class XPButton;

namespace pictures {
struct Answer;
class PictureDropTarget;
} // namespace pictures

// The food-additive section: decoding one E-code on the first tab, the category lists on
// the second, the additives of an ingredient list on the third. Nothing of it outlives the
// window. The second and third pages' controls are made when the page is first shown.
class AdditivesWindow : public SectionWindow, public printing::Printout {
    Q_OBJECT
    // True while a photo of a label is being read (in the reader process); Escape stops it.
    Q_PROPERTY(bool readingPicture READ isReadingPicture NOTIFY readingPictureChanged)
public:
    explicit AdditivesWindow(QWidget* parent = nullptr);
    ~AdditivesWindow() override;

    printing::Printout* printout() override { return this; }
    void loadContent() override;
    void ToPrinter(printing::PrintSurface& printer) override;

    // The last decoding: what the first tab shows and prints.
    const additives::LookupResult& lookupResult() const { return m_lookup; }
    // The additives of the ingredient list on the third tab, as its list shows them.
    const std::vector<additives::FoundAdditive>& ingredients() const { return m_ingredients; }
    bool isReadingPicture() const;

Q_SIGNALS:
    void readingPictureChanged(bool reading);

private:
    void buildFirstTab(QWidget* page);
    void buildSecondTab(QWidget* page);
    void fillCategoryList();
    void decode();
    void showLookup(const QString& typed);
    void showNameWithCode();
    void showCategory();

    // Third tab (AdditivesWindowIngredients.cpp).
    void buildThirdTab(QWidget* page);
    void analyseIngredients();
    void decodeFromList(QTreeWidgetItem* item);
    // The text on a photo of a label, into the field; false when there is none.
    bool takeLabelText(const pictures::Answer& answer);

    TabStrip* m_tabs = nullptr;

    // First tab.
    QLabel* m_codeCaption = nullptr;
    QComboBox* m_codeCombo = nullptr;
    QStringListModel* m_codeList = nullptr;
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

    // Third tab.
    QPlainTextEdit* m_ingredientsEdit = nullptr;
    QLabel* m_ingredientsSummary = nullptr;
    QTreeWidget* m_ingredientsList = nullptr;
    pictures::PictureDropTarget* m_intake = nullptr;

    additives::LookupResult m_lookup;
    std::vector<additives::FoundAdditive> m_ingredients;

    // Set while the combo's edit reports the end of editing, during which the combo also
    // announces a matching item as chosen; that is no choice of the user's.
    bool m_editingFinishing = false;
};
