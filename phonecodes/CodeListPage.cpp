#include "phonecodes/CodeListPage.h"

#include "controls/Colors.h"
#include "controls/Decoration.h"
#include "controls/Geometry.h"
#include "controls/OutlineShape.h"
#include "phonecodes/BandedListView.h"
#include "phonecodes/CodeListModel.h"
#include "phonecodes/QuickSearch.h"
#include "phonecodes/Tables.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace phonecodes {
namespace {

constexpr int PictureColumnWidth = 260; // twips, the row picture before the fields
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
    const int row = QuickFind(model(list)->table(), typed, searchColumn - 1);
    if (row < 0)
        return false;
    const QModelIndex found = model(list)->index(row, 1);
    list->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    // At the top of the view, so that the rows after it (Москва after Мосальск) show too.
    list->scrollTo(found, QAbstractItemView::PositionAtTop);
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

CodeListPage::CodeListPage(const Layout& layout, int& searchColumn, QWidget* parent)
    : QWidget(parent), m_layout(layout), m_searchColumn(searchColumn) {
    setAutoFillBackground(true);
}

CodeListPage::~CodeListPage() = default;

void CodeListPage::build() {
    const auto name = [](const char* n) { return QString::fromLatin1(n); };

    m_searchFrame = placeControl<OutlineShape>(this, name(m_layout.searchFrame), 90, 75, 6645, 885);
    m_searchFrame->setBorderColor(syscolor::InactiveCaption);
    // The title sits in the frame's top edge and hides the line behind it.
    m_searchTitle = placeLabel(this, name(m_layout.searchTitle), QStringLiteral(" Быстрый поиск"),
                               225, -30, 1245, 270);
    m_searchTitle->setAutoFillBackground(true);

    QList<CodeListModel::Column> columns;
    for (int k = 0; k < int(m_layout.fields.size()); ++k) {
        const Field& field = m_layout.fields[k];
        columns.append({QString::fromUtf16(field.title), field.alignment});
        auto* option = placeControl<QRadioButton>(this, indexedName(m_layout.optionName, k),
                                                  field.optionLeft, 135, field.optionWidth, 300);
        option->setText(QString::fromUtf16(field.optionCaption));
        option->setChecked(k == 0);
        connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                onSearchOptionChosen(k);
        });
        m_searchOptions.append(option);
    }

    m_searchCaption = placeLabel(this, name(m_layout.searchCaption), QStringLiteral("Искать:"), 360,
                                 570, 1335, 255);
    m_searchBox = placeTextBox(this, name(m_layout.searchBox), 1065, 480, 5475, 375);
    m_searchCaption->setBuddy(m_searchBox);
    connect(m_searchBox, &QLineEdit::textChanged, this, &CodeListPage::onSearchTextChanged);

    // A disabled empty box behind the list: its border is the list's sunken frame.
    m_listFrame = placeTextBox(this, name(m_layout.listFrame), 90, 1065, 6660, 3990);
    markDecorative(m_listFrame);
    m_listFrame->setEnabled(false);
    m_model = new CodeListModel(columns, this);
    auto* list = placeControl<BandedListView>(this, name(m_layout.list), 120, 1095, 6600, 3930);
    list->setModel(m_model);
    list->setAccessibleName(QString::fromUtf16(m_layout.tabCaption));
    list->header()->resizeSection(0, twips::toPx(PictureColumnWidth));
    for (int k = 0; k < int(m_layout.fields.size()); ++k)
        list->header()->resizeSection(k + 1, twips::toPx(m_layout.fields[k].width));
    connect(list->header(), &QHeaderView::sectionClicked, this, &CodeListPage::sortByColumn);
    m_list = list;
}

// Straight from the table embedded in the program.
void CodeListPage::fill() {
    FlattenHeader(m_list);
    Records records =
        ReadResourceRecords(TableResourceId, m_layout.resourceType, int(m_layout.fields.size()));
    m_model->setTable(m_layout.table(std::move(records)));
}

void CodeListPage::onSearchOptionChosen(int option) {
    sortByColumn(option + 1);
    m_searchColumn = option + 1;
}

void CodeListPage::onSearchTextChanged() {
    const QString typed = m_searchBox->text();
    const bool found = QuickSearch(m_list, typed, m_searchColumn);
    ShowFound(m_searchBox, found || typed.isEmpty());
}

void CodeListPage::sortByColumn(int column) {
    SortByColumn(m_list, column);
}

} // namespace phonecodes
