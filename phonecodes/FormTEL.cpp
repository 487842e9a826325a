#include "phonecodes/FormTEL.h"

#include "controls/Geometry.h"
#include "controls/XPButton.h"
#include "phonecodes/BandedListView.h"
#include "phonecodes/CodeListModel.h"
#include "phonecodes/Logging.h"
#include "phonecodes/OutlineShape.h"
#include "phonecodes/QuickSearch.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using phonecodes::CodeListModel;

namespace {

// The window's own variables: set by its load handler (and FPerecl), kept by the window
// object between openings.
struct TelState {
    int citySearchColumn = 1;    // sub-item of ListView1 the quick search compares
    int countrySearchColumn = 1; // sub-item of ListView2
    bool countriesLoaded = false;
};
TelState& state() {
    static TelState s;
    return s;
}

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

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    return option;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(SearchMaxLength);
    return box;
}

} // namespace

FormTEL::FormTEL(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormTEL"));
    resize(twips::size(7125, 5865));

    for (int i = 0; i < 2; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        page->setAutoFillBackground(true);
        Picture1[size_t(i)] = page;
    }
    setTwipsGeometry(Picture1[0], 135, 585, 6870, 5175);
    setTwipsGeometry(Picture1[1], 135, 585, 6870, 5145);
    Picture1[1]->hide();

    const QStringList tabCaptions = {QStringLiteral("Коды городов мира"),
                                     QStringLiteral("Коды стран мира")};
    for (int i = 0; i < 2; ++i) {
        auto* tab = placeControl<XPButton>(this, QStringLiteral("TabButton(%1)").arg(i),
                                           i == 0 ? 60 : 2415, 60, 2370, 375);
        tab->setButtonFont(font());
        tab->setCaption(tabCaptions[i]);
        tab->setHoverColor(rgbValue(255, 128, 0));
        tab->setBackgroundColor(rgbValue(224, 224, 224));
        tab->setDrawNoHoverThinLine(true);
        tab->setIsPressed(i == 0);
        connect(tab, &XPButton::MouseDown, this, [this, i] { TabButton_MouseDown(i); });
        TabButton[size_t(i)] = tab;
    }
    TabButton[0]->raise();

    Line1 = new phonecodes::OutlineShape(syscolor::ButtonShadow, this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(0, twips::toPx(420), twips::toPx(7830), 1);
    // A drawn line lies under every control: the tab buttons' lower edge covers it.
    Line1->lower();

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
    QWidget* page = Picture1[0];
    Shape1 = new phonecodes::OutlineShape(syscolor::InactiveCaption, page);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    setTwipsGeometry(Shape1, 90, 75, 6645, 885);
    // The title sits in the frame's top edge and hides the line behind it.
    Label2 = makeLabel(page, QStringLiteral("Label2"), QStringLiteral(" Быстрый поиск"));
    Label2->setAutoFillBackground(true);
    setTwipsGeometry(Label2, 225, -30, 1245, 270);

    const QStringList captions = {QStringLiteral("По названию города"),
                                  QStringLiteral("По региону"), QStringLiteral("По коду города")};
    const int lefts[] = {1545, 3630, 5040};
    const int widths[] = {2010, 1215, 1590};
    for (int k = 0; k < 3; ++k) {
        auto* option = makeOption(page, QStringLiteral("Option1(%1)").arg(k), captions[k]);
        setTwipsGeometry(option, lefts[k], 135, widths[k], 300);
        option->setChecked(k == 0);
        connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option1_Click(k);
        });
        Option1[size_t(k)] = option;
    }

    Label1[0] = makeLabel(page, QStringLiteral("Label1(0)"), QStringLiteral("Искать:"));
    setTwipsGeometry(Label1[0], 360, 570, 1335, 255);
    Text1 = makeTextBox(page, QStringLiteral("Text1"));
    setTwipsGeometry(Text1, 1065, 480, 5475, 375);
    connect(Text1, &QLineEdit::textChanged, this, &FormTEL::Text1_Change);

    // A disabled empty box behind the list: its border is the list's sunken frame.
    Text3 = makeTextBox(page, QStringLiteral("Text3"));
    Text3->setEnabled(false);
    setTwipsGeometry(Text3, 90, 1065, 6660, 3990);
    ListView1 = makeListView(page, m_cities, {260, 2300, 2300, 1000});
    ListView1->setObjectName(QStringLiteral("ListView1"));
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &FormTEL::ListView1_ColumnClick);
}

void FormTEL::buildCountriesPage() {
    QWidget* page = Picture1[1];
    Shape2 = new phonecodes::OutlineShape(syscolor::InactiveCaption, page);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    setTwipsGeometry(Shape2, 90, 75, 6645, 885);
    Label3 = makeLabel(page, QStringLiteral("Label3"), QStringLiteral(" Быстрый поиск"));
    Label3->setAutoFillBackground(true);
    setTwipsGeometry(Label3, 225, -30, 1245, 270);

    const QStringList captions = {QStringLiteral("По названию страны"),
                                  QStringLiteral("По коду страны")};
    const int lefts[] = {2940, 5040};
    const int widths[] = {2010, 1590};
    for (int k = 0; k < 2; ++k) {
        auto* option = makeOption(page, QStringLiteral("Option2(%1)").arg(k), captions[k]);
        setTwipsGeometry(option, lefts[k], 135, widths[k], 300);
        option->setChecked(k == 0);
        connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option2_Click(k);
        });
        Option2[size_t(k)] = option;
    }

    Label1[1] = makeLabel(page, QStringLiteral("Label1(1)"), QStringLiteral("Искать:"));
    setTwipsGeometry(Label1[1], 360, 570, 1335, 255);
    Text2 = makeTextBox(page, QStringLiteral("Text2"));
    setTwipsGeometry(Text2, 1065, 480, 5475, 375);
    connect(Text2, &QLineEdit::textChanged, this, &FormTEL::Text2_Change);

    Text4 = makeTextBox(page, QStringLiteral("Text4"));
    Text4->setEnabled(false);
    setTwipsGeometry(Text4, 90, 1065, 6660, 3990);
    ListView2 = makeListView(page, m_countries, {260, 4000, 1300});
    ListView2->setObjectName(QStringLiteral("ListView2"));
    connect(ListView2->header(), &QHeaderView::sectionClicked, this,
            &FormTEL::ListView2_ColumnClick);
}

QTreeView* FormTEL::makeListView(QWidget* page, CodeListModel* listModel,
                                 std::initializer_list<int> widthsTwips) {
    auto* list = new phonecodes::BandedListView(page);
    setTwipsGeometry(list, 120, 1095, 6600, 3930);
    list->setModel(listModel);
    int column = 0;
    for (int width : widthsTwips)
        list->header()->resizeSection(column++, twips::toPx(width));
    return list;
}

void FormTEL::Load() {
    state().countriesLoaded = false;
    FlattenHeader(ListView1);
    SaveCopy(m_temp, phonecodes::CityResourceType, phonecodes::CityTempName);
    LoadCityCodes();
    state().citySearchColumn = 1;
    TempClear();
}

void FormTEL::FPerecl() {
    SaveCopy(m_temp, phonecodes::CountryResourceType, phonecodes::CountryTempName);
    FlattenHeader(ListView2);
    LoadCntrCodes();
    state().countrySearchColumn = 1;
    state().countriesLoaded = true;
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

void FormTEL::TabButton_MouseDown(int index) {
    for (int i = 0; i < 2; ++i) {
        Picture1[size_t(i)]->hide();
        TabButton[size_t(i)]->setIsPressed(false);
    }
    Picture1[size_t(index)]->show();
    TabButton[size_t(index)]->setIsPressed(true);
    TabButton[size_t(index)]->raise();
    if (!Picture1[1]->isHidden() && !state().countriesLoaded)
        FPerecl();
}

void FormTEL::Option1_Click(int index) {
    ListView1_ColumnClick(index + 1);
    state().citySearchColumn = index + 1;
}

void FormTEL::Option2_Click(int index) {
    ListView2_ColumnClick(index + 1);
    state().countrySearchColumn = index + 1;
}

void FormTEL::Text1_Change() {
    QuickSearch(ListView1, Text1->text(), state().citySearchColumn);
}

void FormTEL::Text2_Change() {
    QuickSearch(ListView2, Text2->text(), state().countrySearchColumn);
}

void FormTEL::ListView1_ColumnClick(int column) {
    SortByColumn(ListView1, column);
}

void FormTEL::ListView2_ColumnClick(int column) {
    SortByColumn(ListView2, column);
}
