#pragma once

#include "phonecodes/CodeTable.h"

#include <QList>
#include <QRect>
#include <QWidget>

class OutlineShape;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeView;

namespace phonecodes {

class CodeListModel;

// One page of the telephone section: a table's list sorted by the chosen field, option buttons
// that choose the field searched and sorted by, and a quick search that selects the first row
// whose field begins with the typed text.
class CodeListPage : public QWidget {
    Q_OBJECT
public:
    // One field of the table as the page shows it: list column and search option together.
    struct Field {
        const char16_t* title; // column header
        Qt::Alignment alignment;
        int width;                     // column width, twips
        const char16_t* optionCaption; // the option that searches and sorts by this field
        int optionLeft;
        int optionWidth;
    };

    // A page: its tab, the table it shows, the fields in table order, and the objectNames of
    // its controls.
    struct Layout {
        const char16_t* tabCaption;
        QRect tabButton; // twips
        QRect area;      // twips
        const QString& resourceType;
        CodeTable (*table)(Records records);
        QList<Field> fields;
        const char* searchFrame;
        const char* searchTitle;
        const char* optionName; // "Option1" -> "Option1(0)", ...
        const char* searchCaption;
        const char* searchBox;
        const char* listFrame;
        const char* list;
    };

    // An empty page: build() makes its controls. searchColumn is the field (from 1) that the
    // quick search compares, kept by the window.
    CodeListPage(const Layout& layout, int& searchColumn, QWidget* parent);
    ~CodeListPage() override;

    void build();
    const Layout& layout() const { return m_layout; }
    // Fills the list from the page's table embedded in the program; the header is flattened
    // first, so that clicks on it do nothing.
    void fill();

private:
    void onSearchOptionChosen(int option);
    void onSearchTextChanged();
    void sortByColumn(int column);

    const Layout& m_layout;
    int& m_searchColumn;

    OutlineShape* m_searchFrame = nullptr;
    QLabel* m_searchTitle = nullptr;
    QList<QRadioButton*> m_searchOptions; // one per field: the field searched and sorted by
    QLabel* m_searchCaption = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QLineEdit* m_listFrame = nullptr; // disabled and empty: its border frames the list
    QTreeView* m_list = nullptr;
    CodeListModel* m_model = nullptr;
};

} // namespace phonecodes
