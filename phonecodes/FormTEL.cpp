#include "phonecodes/FormTEL.h"

#include "controls/Geometry.h"
#include "controls/OutlineShape.h"
#include "controls/TabStrip.h"
#include "controls/XPButton.h"
#include "phonecodes/BandedListView.h"
#include "phonecodes/CodeListModel.h"
#include "phonecodes/Logging.h"
#include "phonecodes/QuickSearch.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using phonecodes::CodeListModel;

namespace {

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

void QuickSearch(QTreeView* list, const QString& typed, int searchColumn) {
    const int row = phonecodes::QuickFind(model(list)->table(), typed, searchColumn - 1);
    if (row < 0)
        return;
    const QModelIndex found = model(list)->index(row, 1);
    list->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    list->scrollTo(found);
}

// Saves the temporary copy of a table; one that cannot be written is no reason for an empty
// list, since the table is then read from memory.
void SaveCopy(phonecodes::TempFolder& temp, const QString& type, const QString& fileName) {
    const int error = temp.save(phonecodes::TableResourceId, type, fileName);
    if (error != 0)
        qCWarning(lcPhonecodes,
                  "No temporary copy %s could be written (%s); reading the table "
                  "from memory",
                  qUtf8Printable(fileName), qUtf8Printable(qt_error_string(error)));
}

QLineEdit* placeTextBox(QWidget* parent, const QString& name, int left, int top, int width,
                        int height) {
    auto* box = placeControl<QLineEdit>(parent, name, left, top, width, height);
    box->setMaxLength(SearchMaxLength);
    return box;
}

} // namespace

FormTEL::FormTEL(phonecodes::TelState& state, QWidget* parent)
    : SectionWindow(parent), m_state(state) {
    setObjectName(QStringLiteral("FormTEL"));
    resize(twips::size(7125, 5865));

    m_tabs = new TabStrip(this, 0, 7830);
    m_tabs->addTab(QStringLiteral("Коды городов мира"), {60, 60, 2370, 375},
                   {135, 585, 6870, 5175});
    m_tabs->addTab(QStringLiteral("Коды стран мира"), {2415, 60, 2370, 375},
                   {135, 585, 6870, 5145});
    for (int i = 0; i < 2; ++i)
        m_tabs->page(i)->setAutoFillBackground(true);
    connect(m_tabs, &TabStrip::switched, this, &FormTEL::TabButton_MouseDown);

    m_cities = new CodeListModel({{QStringLiteral("Город"), Qt::AlignLeft},
                                  {QStringLiteral("Регион"), Qt::AlignLeft},
                                  {QStringLiteral("Код"), Qt::AlignRight}},
                                 this);
    m_countries = new CodeListModel(
        {{QStringLiteral("Страна"), Qt::AlignLeft}, {QStringLiteral("Код"), Qt::AlignRight}}, this);
    buildCitiesPage();
    buildCountriesPage();
}

FormTEL::~FormTEL() = default;

void FormTEL::buildCitiesPage() {
    QWidget* page = m_tabs->page(0);
    Shape1 = placeControl<OutlineShape>(page, QStringLiteral("Shape1"), 90, 75, 6645, 885);
    Shape1->setBorderColor(syscolor::InactiveCaption);
    // The title sits in the frame's top edge and hides the line behind it.
    Label2 = placeLabel(page, QStringLiteral("Label2"), QStringLiteral(" Быстрый поиск"), 225, -30,
                        1245, 270);
    Label2->setAutoFillBackground(true);

    const QStringList captions = {QStringLiteral("По названию города"),
                                  QStringLiteral("По региону"), QStringLiteral("По коду города")};
    const int lefts[] = {1545, 3630, 5040};
    const int widths[] = {2010, 1215, 1590};
    for (int k = 0; k < 3; ++k) {
        auto* option = placeControl<QRadioButton>(page, QStringLiteral("Option1(%1)").arg(k),
                                                  lefts[k], 135, widths[k], 300);
        option->setText(captions[k]);
        option->setChecked(k == 0);
        connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option1_Click(k);
        });
        Option1[size_t(k)] = option;
    }

    Label1[0] = placeLabel(page, QStringLiteral("Label1(0)"), QStringLiteral("Искать:"), 360, 570,
                           1335, 255);
    Text1 = placeTextBox(page, QStringLiteral("Text1"), 1065, 480, 5475, 375);
    connect(Text1, &QLineEdit::textChanged, this, &FormTEL::Text1_Change);

    // A disabled empty box behind the list: its border is the list's sunken frame.
    Text3 = placeTextBox(page, QStringLiteral("Text3"), 90, 1065, 6660, 3990);
    Text3->setEnabled(false);
    ListView1 = makeListView(page, QStringLiteral("ListView1"), m_cities, {260, 2300, 2300, 1000});
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &FormTEL::ListView1_ColumnClick);
}

void FormTEL::buildCountriesPage() {
    QWidget* page = m_tabs->page(1);
    Shape2 = placeControl<OutlineShape>(page, QStringLiteral("Shape2"), 90, 75, 6645, 885);
    Shape2->setBorderColor(syscolor::InactiveCaption);
    Label3 = placeLabel(page, QStringLiteral("Label3"), QStringLiteral(" Быстрый поиск"), 225, -30,
                        1245, 270);
    Label3->setAutoFillBackground(true);

    const QStringList captions = {QStringLiteral("По названию страны"),
                                  QStringLiteral("По коду страны")};
    const int lefts[] = {2940, 5040};
    const int widths[] = {2010, 1590};
    for (int k = 0; k < 2; ++k) {
        auto* option = placeControl<QRadioButton>(page, QStringLiteral("Option2(%1)").arg(k),
                                                  lefts[k], 135, widths[k], 300);
        option->setText(captions[k]);
        option->setChecked(k == 0);
        connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option2_Click(k);
        });
        Option2[size_t(k)] = option;
    }

    Label1[1] = placeLabel(page, QStringLiteral("Label1(1)"), QStringLiteral("Искать:"), 360, 570,
                           1335, 255);
    Text2 = placeTextBox(page, QStringLiteral("Text2"), 1065, 480, 5475, 375);
    connect(Text2, &QLineEdit::textChanged, this, &FormTEL::Text2_Change);

    Text4 = placeTextBox(page, QStringLiteral("Text4"), 90, 1065, 6660, 3990);
    Text4->setEnabled(false);
    ListView2 = makeListView(page, QStringLiteral("ListView2"), m_countries, {260, 4000, 1300});
    connect(ListView2->header(), &QHeaderView::sectionClicked, this,
            &FormTEL::ListView2_ColumnClick);
}

QTreeView* FormTEL::makeListView(QWidget* page, const QString& name, CodeListModel* listModel,
                                 std::initializer_list<int> widthsTwips) {
    auto* list = placeControl<phonecodes::BandedListView>(page, name, 120, 1095, 6600, 3930);
    list->setModel(listModel);
    int column = 0;
    for (int width : widthsTwips)
        list->header()->resizeSection(column++, twips::toPx(width));
    return list;
}

void FormTEL::loadContent() {
    m_state.countriesLoaded = false;
    FlattenHeader(ListView1);
    SaveCopy(m_temp, phonecodes::CityResourceType, phonecodes::CityTempName);
    LoadCityCodes();
    m_state.citySearchColumn = 1;
    TempClear();
}

void FormTEL::FPerecl() {
    SaveCopy(m_temp, phonecodes::CountryResourceType, phonecodes::CountryTempName);
    FlattenHeader(ListView2);
    LoadCntrCodes();
    m_state.countrySearchColumn = 1;
    m_state.countriesLoaded = true;
    TempClear();
}

void FormTEL::LoadCityCodes() {
    m_cities->setTable(
        phonecodes::CodeTable(m_temp.read(phonecodes::TableResourceId, phonecodes::CityResourceType,
                                          phonecodes::CityTempName, phonecodes::CityFieldCount)));
}

void FormTEL::LoadCntrCodes() {
    m_countries->setTable(phonecodes::CodeTable(
        m_temp.read(phonecodes::TableResourceId, phonecodes::CountryResourceType,
                    phonecodes::CountryTempName, phonecodes::CountryFieldCount)));
}

void FormTEL::TempClear() {
    m_temp.clear();
}

// After the strip's switch: the countries page, shown the first time, loads its table.
void FormTEL::TabButton_MouseDown(int index) {
    if (index == 1 && !m_state.countriesLoaded)
        FPerecl();
}

void FormTEL::Option1_Click(int index) {
    ListView1_ColumnClick(index + 1);
    m_state.citySearchColumn = index + 1;
}

void FormTEL::Option2_Click(int index) {
    ListView2_ColumnClick(index + 1);
    m_state.countrySearchColumn = index + 1;
}

void FormTEL::Text1_Change() {
    QuickSearch(ListView1, Text1->text(), m_state.citySearchColumn);
}

void FormTEL::Text2_Change() {
    QuickSearch(ListView2, Text2->text(), m_state.countrySearchColumn);
}

void FormTEL::ListView1_ColumnClick(int column) {
    SortByColumn(ListView1, column);
}

void FormTEL::ListView2_ColumnClick(int column) {
    SortByColumn(ListView2, column);
}
