#pragma once

#include "additives/Ingredients.h"
#include "additives/Lookup.h"
#include "controls/SectionWindow.h"
#include "printing/Printout.h"

#include <vector>

class TabStrip;

namespace additives {
class CategoriesPage;
class DecodingPage;
class IngredientsPage;
} // namespace additives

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
    const additives::LookupResult& lookupResult() const;
    // The additives of the ingredient list on the third tab, as its list shows them.
    const std::vector<additives::FoundAdditive>& ingredients() const;
    bool isReadingPicture() const;

Q_SIGNALS:
    void readingPictureChanged(bool reading);

private:
    void decodeOnFirstPage(const QString& code);

    TabStrip* m_tabs = nullptr;
    additives::DecodingPage* m_decoding = nullptr;
    additives::CategoriesPage* m_categories = nullptr;
    additives::IngredientsPage* m_ingredients = nullptr;
};
