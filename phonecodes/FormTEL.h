#pragma once

#include "controls/SectionWindow.h"
#include "phonecodes/TableFiles.h"
#include "phonecodes/TelState.h"

#include <array>

class OutlineShape;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeView;
class TabStrip;

namespace phonecodes {
class CodeListModel;
} // namespace phonecodes

// The telephone section: city codes and country codes on two pages, each sorted by the
// chosen column, with a quick search that selects the first row beginning with the typed
// text. Prints nothing.
class FormTEL : public SectionWindow {
    Q_OBJECT
public:
    FormTEL(phonecodes::TelState& state, QWidget* parent = nullptr);
    ~FormTEL() override;

    void loadContent() override;

    void LoadCityCodes();
    void LoadCntrCodes();
    void TempClear();
    // Loads the country table; called the first time the countries page is shown.
    void FPerecl();

private:
    void buildCitiesPage();
    void buildCountriesPage();
    QTreeView* makeListView(QWidget* page, const QString& name, phonecodes::CodeListModel* model,
                            std::initializer_list<int> widthsTwips);

    void TabButton_MouseDown(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Text1_Change();
    void Text2_Change();
    void ListView1_ColumnClick(int column);
    void ListView2_ColumnClick(int column);

    phonecodes::TelState& m_state;

    TabStrip* m_tabs = nullptr; // TabButton(0..1), Picture1(0..1), Line1

    // Cities page
    OutlineShape* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    std::array<QLabel*, 2> Label1{};
    QLineEdit* Text1 = nullptr;
    QTreeView* ListView1 = nullptr;
    QLineEdit* Text3 = nullptr;

    // Countries page
    OutlineShape* Shape2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QLineEdit* Text2 = nullptr;
    QTreeView* ListView2 = nullptr;
    QLineEdit* Text4 = nullptr;

    phonecodes::CodeListModel* m_cities = nullptr;
    phonecodes::CodeListModel* m_countries = nullptr;
    phonecodes::TempFolder m_temp;
};
