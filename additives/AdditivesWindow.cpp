#include "additives/AdditivesWindow.h"

#include "additives/AdditivePrintout.h"
#include "additives/Categories.h"
#include "additives/CategoriesPage.h"
#include "additives/DecodingPage.h"
#include "additives/IngredientsPage.h"
#include "additives/IngredientsPrintout.h"
#include "controls/TabStrip.h"
#include "controls/Twips.h"

using namespace additives;

AdditivesWindow::AdditivesWindow(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormE"));
    resize(twips::size(9420, 7140));

    m_tabs = new TabStrip(this, -30, 7800);
    m_decoding = new DecodingPage(this);
    m_tabs->addTab(QStringLiteral("Расшифровка кода"), {60, 60, 2370, 375}, m_decoding,
                   {210, 645, 6825, 5070});
    m_decoding->build();
    m_categories = new CategoriesPage(this);
    m_tabs->addTab(QStringLiteral("Список по категориям"), {2415, 60, 2370, 375}, m_categories,
                   {105, 630, 6855, 5130});
    m_ingredients = new IngredientsPage(this);
    m_tabs->addTab(QStringLiteral("Разбор состава"), {4770, 60, 2370, 375}, m_ingredients,
                   {210, 645, 6825, 5070});
    // The window opens on the first page; the others are made when first shown.
    m_tabs->setPageBuilder(1, [this](QWidget*) { m_categories->build(); });
    m_tabs->setPageBuilder(2, [this](QWidget*) { m_ingredients->build(); });

    connect(m_decoding, &DecodingPage::decoded, this, &AdditivesWindow::enablePrint);
    connect(m_ingredients, &IngredientsPage::analysed, this, &AdditivesWindow::enablePrint);
    connect(m_ingredients, &IngredientsPage::decodeRequested, this,
            &AdditivesWindow::decodeOnFirstPage);
    connect(m_ingredients, &IngredientsPage::readingPictureChanged, this,
            &AdditivesWindow::readingPictureChanged);
}

AdditivesWindow::~AdditivesWindow() {
    // The pages outlive this destructor (QWidget deletes them later) and a reading ends as they
    // go: nothing of theirs may reach this window then.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void AdditivesWindow::loadContent() {
    m_decoding->setCodes(CodeList());
    if (m_categories->isBuilt())
        m_categories->fill();
}

const LookupResult& AdditivesWindow::lookupResult() const {
    return m_decoding->lookupResult();
}

const std::vector<FoundAdditive>& AdditivesWindow::ingredients() const {
    return m_ingredients->ingredients();
}

bool AdditivesWindow::isReadingPicture() const {
    return m_ingredients->isReadingPicture();
}

void AdditivesWindow::decodeOnFirstPage(const QString& code) {
    m_tabs->setCurrent(0);
    m_decoding->decode(code);
}

void AdditivesWindow::ToPrinter(printing::PrintSurface& printer) {
    // The page's own visibility, not the window's: the window may stand outside a screen.
    if (!m_decoding->isHidden())
        PrintLookup(printer, m_decoding->lookupResult());
    else if (!m_ingredients->isHidden())
        PrintIngredients(printer, m_ingredients->text(), m_ingredients->ingredients());
    else
        PrintCategories(printer, CategoriesByName());
}
