#include "phonecodes/PhoneCodesWindow.h"

#include "controls/Colors.h"
#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/OutlineShape.h"
#include "controls/TabStrip.h"
#include "controls/XPButton.h"
#include "phonecodes/BandedListView.h"
#include "phonecodes/CodeListModel.h"
#include "phonecodes/OtherNames.h"
#include "phonecodes/QuickSearch.h"
#include "phonecodes/Tables.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using phonecodes::CodeListModel;

namespace phonecodes {

// One field of a table as its page shows it: list column and search option together.
struct PageField {
    const char16_t* title; // column header
    Qt::Alignment alignment;
    int width;                     // column width, twips
    const char16_t* optionCaption; // the option that searches and sorts by this field
    int optionLeft;
    int optionWidth;
};

// One page of the section: its tab, the table it shows, the fields in table order, and the
// objectNames of its controls.
struct CodePage {
    const char16_t* tabCaption;
    QRect tabButton; // twips
    QRect area;      // twips
    const QString& resourceType;
    QList<PageField> fields;
    const char* searchFrame;
    const char* searchTitle;
    const char* optionName; // "Option1" -> "Option1(0)", ...
    const char* searchCaption;
    const char* searchBox;
    const char* listFrame;
    const char* list;
};

} // namespace phonecodes

namespace {

using phonecodes::CodePage;
using phonecodes::PageField;

constexpr int PictureColumnWidth = 260; // twips, the row picture before the fields

const std::array<CodePage, 2> Pages = {{
    {u"Коды городов мира",
     {60, 60, 2370, 375},
     {135, 585, 6870, 5175},
     phonecodes::CityResourceType,
     {{u"Город", Qt::AlignLeft, 2300, u"По названию города", 1545, 2010},
      {u"Регион", Qt::AlignLeft, 2300, u"По региону", 3630, 1215},
      {u"Код", Qt::AlignRight, 1000, u"По коду города", 5040, 1590}},
     "Shape1",
     "Label2",
     "Option1",
     "Label1(0)",
     "Text1",
     "Text3",
     "ListView1"},
    {u"Коды стран мира",
     {2415, 60, 2370, 375},
     {135, 585, 6870, 5145},
     phonecodes::CountryResourceType,
     {{u"Страна", Qt::AlignLeft, 4000, u"По названию страны", 2940, 2010},
      {u"Код", Qt::AlignRight, 1300, u"По коду страны", 5040, 1590}},
     "Shape2",
     "Label3",
     "Option2",
     "Label1(1)",
     "Text2",
     "Text4",
     "ListView2"},
}};

constexpr int SearchMaxLength = 20;

// Header clicks reach the list only while the header keeps its push-button style; toggling
// that style once, before the rows arrive, leaves a flat header that ignores clicks.
void FlattenHeader(QTreeView* list) {
    QHeaderView* head = list->header();
    head->setSectionsClickable(!head->sectionsClickable());
}

CodeListModel* model(QTreeView* list) {
    return static_cast<CodeListModel*>(list->model());
}

// Sort by column: the picture column is not a key, an empty list stays as it is, and the
// selected row stays in view.
void SortByColumn(QTreeView* list, int column) {
    if (column < 1 || model(list)->rowCount() == 0)
        return;
    model(list)->sortByColumn(column);
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        list->scrollTo(selected.first());
}

// False when nothing matches what was typed; the selection then stays where it was.
bool QuickSearch(QTreeView* list, const QString& typed, int searchColumn) {
    const int row = phonecodes::QuickFind(model(list)->table(), typed, searchColumn - 1);
    if (row < 0)
        return false;
    const QModelIndex found = model(list)->index(row, 1);
    list->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    list->scrollTo(found);
    return true;
}

// The search box says when nothing matches: its text turns dark red, as the program's
// warnings are, and assistive tools hear "Не найдено".
void ShowFound(QLineEdit* box, bool found) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, found ? box->parentWidget()->palette().color(QPalette::Text)
                                           : toQColor(colors::DarkRed));
    box->setPalette(palette);
    box->setAccessibleDescription(found ? QString() : QStringLiteral("Не найдено"));
}

QLineEdit* placeTextBox(QWidget* parent, const QString& name, int left, int top, int width,
                        int height) {
    auto* box = placeControl<QLineEdit>(parent, name, left, top, width, height);
    box->setMaxLength(SearchMaxLength);
    return box;
}

} // namespace

PhoneCodesWindow::PhoneCodesWindow(phonecodes::TelState& state, QWidget* parent)
    : SectionWindow(parent), m_state(state) {
    setObjectName(QStringLiteral("FormTEL"));
    resize(twips::size(7125, 5865));

    m_tabs = new TabStrip(this, 0, 7830);
    for (const CodePage& layout : Pages)
        m_tabs->addTab(QString::fromUtf16(layout.tabCaption), layout.tabButton, layout.area);
    for (int i = 0; i < 2; ++i) {
        m_tabs->page(i)->setAutoFillBackground(true);
        buildPage(i, Pages[size_t(i)]);
    }
    connect(m_tabs, &TabStrip::switched, this, &PhoneCodesWindow::onTabSwitched);
}

PhoneCodesWindow::~PhoneCodesWindow() = default;

void PhoneCodesWindow::buildPage(int index, const CodePage& layout) {
    Page& page = m_pages[size_t(index)];
    QWidget* area = m_tabs->page(index);
    const auto name = [](const char* n) { return QString::fromLatin1(n); };

    page.searchFrame =
        placeControl<OutlineShape>(area, name(layout.searchFrame), 90, 75, 6645, 885);
    page.searchFrame->setBorderColor(syscolor::InactiveCaption);
    // The title sits in the frame's top edge and hides the line behind it.
    page.searchTitle = placeLabel(area, name(layout.searchTitle), QStringLiteral(" Быстрый поиск"),
                                  225, -30, 1245, 270);
    page.searchTitle->setAutoFillBackground(true);

    QList<CodeListModel::Column> columns;
    for (int k = 0; k < int(layout.fields.size()); ++k) {
        const PageField& field = layout.fields[k];
        columns.append({QString::fromUtf16(field.title), field.alignment});
        auto* option = placeControl<QRadioButton>(
            area, QStringLiteral("%1(%2)").arg(name(layout.optionName)).arg(k), field.optionLeft,
            135, field.optionWidth, 300);
        option->setText(QString::fromUtf16(field.optionCaption));
        option->setChecked(k == 0);
        connect(option, &QRadioButton::toggled, this, [this, index, k](bool on) {
            if (on)
                onSearchOptionChosen(index, k);
        });
        page.searchOptions.append(option);
    }

    page.searchCaption = placeLabel(area, name(layout.searchCaption), QStringLiteral("Искать:"),
                                    360, 570, 1335, 255);
    page.searchBox = placeTextBox(area, name(layout.searchBox), 1065, 480, 5475, 375);
    page.searchCaption->setBuddy(page.searchBox);
    connect(page.searchBox, &QLineEdit::textChanged, this,
            [this, index] { onSearchTextChanged(index); });

    // A disabled empty box behind the list: its border is the list's sunken frame.
    page.listFrame = placeTextBox(area, name(layout.listFrame), 90, 1065, 6660, 3990);
    markDecorative(page.listFrame);
    page.listFrame->setEnabled(false);
    page.model = new CodeListModel(columns, this);
    auto* list =
        placeControl<phonecodes::BandedListView>(area, name(layout.list), 120, 1095, 6600, 3930);
    list->setModel(page.model);
    list->setAccessibleName(QString::fromUtf16(layout.tabCaption));
    list->header()->resizeSection(0, twips::toPx(PictureColumnWidth));
    for (int k = 0; k < int(layout.fields.size()); ++k)
        list->header()->resizeSection(k + 1, twips::toPx(layout.fields[k].width));
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this, index](int column) { sortByColumn(index, column); });
    page.list = list;
}

void PhoneCodesWindow::loadContent() {
    m_state.countriesLoaded = false;
    fillList(0);
    m_state.citySearchColumn = 1;
}

void PhoneCodesWindow::loadCountries() {
    fillList(1);
    m_state.countrySearchColumn = 1;
    m_state.countriesLoaded = true;
}

// Straight from the table embedded in the program.
void PhoneCodesWindow::fillList(int index) {
    const Page& page = m_pages[size_t(index)];
    const CodePage& layout = Pages[size_t(index)];
    FlattenHeader(page.list);
    phonecodes::Records records = phonecodes::ReadResourceRecords(
        phonecodes::TableResourceId, layout.resourceType, int(layout.fields.size()));
    page.model->setTable(index == 0 ? phonecodes::CityTable(std::move(records))
                                    : phonecodes::CountryTable(std::move(records)));
}

int& PhoneCodesWindow::searchColumn(int index) {
    return index == 0 ? m_state.citySearchColumn : m_state.countrySearchColumn;
}

// After the strip's switch: the countries page, shown the first time, loads its table.
void PhoneCodesWindow::onTabSwitched(int index) {
    if (index == 1 && !m_state.countriesLoaded)
        loadCountries();
}

void PhoneCodesWindow::onSearchOptionChosen(int index, int option) {
    sortByColumn(index, option + 1);
    searchColumn(index) = option + 1;
}

void PhoneCodesWindow::onSearchTextChanged(int index) {
    const Page& page = m_pages[size_t(index)];
    const QString typed = page.searchBox->text();
    const bool found = QuickSearch(page.list, typed, searchColumn(index));
    ShowFound(page.searchBox, found || typed.isEmpty());
}

void PhoneCodesWindow::sortByColumn(int index, int column) {
    SortByColumn(m_pages[size_t(index)].list, column);
}
