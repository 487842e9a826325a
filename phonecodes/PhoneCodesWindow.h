#pragma once

#include "controls/SectionWindow.h"
#include "phonecodes/TelState.h"

#include <QList>
#include <array>

class OutlineShape;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeView;
class TabStrip;

namespace phonecodes {
class CodeListModel;
struct CodePage;
} // namespace phonecodes

// The telephone section: city codes and country codes on two pages, each sorted by the
// chosen column, with a quick search that selects the first row beginning with the typed
// text. The tables are read where they lie in the program; nothing is written. Prints nothing.
class PhoneCodesWindow : public SectionWindow {
    Q_OBJECT
public:
    PhoneCodesWindow(phonecodes::TelState& state, QWidget* parent = nullptr);
    ~PhoneCodesWindow() override;

    // Fills the countries page; done the first time that page is shown.
    void loadCountries();

protected:
    void loadContent() override;

private:
    // The controls of one page, made from its description.
    struct Page {
        OutlineShape* searchFrame = nullptr;
        QLabel* searchTitle = nullptr;
        QList<QRadioButton*> searchOptions; // one per field: the field searched and sorted by
        QLabel* searchCaption = nullptr;
        QLineEdit* searchBox = nullptr;
        QLineEdit* listFrame = nullptr; // disabled and empty: its border frames the list
        QTreeView* list = nullptr;
        phonecodes::CodeListModel* model = nullptr;
    };

    void buildPage(int index, const phonecodes::CodePage& layout);
    void fillList(int index);
    int& searchColumn(int index);

    void onTabSwitched(int index);
    void onSearchOptionChosen(int index, int option);
    void onSearchTextChanged(int index);
    void sortByColumn(int index, int column);

    phonecodes::TelState& m_state;
    TabStrip* m_tabs = nullptr; // TabButton(0..1), Picture1(0..1), Line1
    std::array<Page, 2> m_pages;
};
