#pragma once

#include "controls/SectionWindow.h"
#include "phonecodes/TableFiles.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeView;
class XPButton;

namespace phonecodes {
class CodeListModel;
class OutlineShape;
} // namespace phonecodes

// The telephone section: city codes and country codes on two pages, each sorted by the
// chosen column, with a quick search that selects the first row beginning with the typed
// text. Prints nothing.
class FormTEL : public SectionWindow {
    Q_OBJECT
public:
    explicit FormTEL(QWidget* parent = nullptr);
    ~FormTEL() override;

    void Load() override;

    void LoadCityCodes();
    void LoadCntrCodes();
    void TempClear();
    // Loads the country table; called the first time the countries page is shown.
    void FPerecl();

    std::array<XPButton*, 2> TabButton{};
    phonecodes::OutlineShape* Line1 = nullptr;
    std::array<QWidget*, 2> Picture1{};

    // Cities page
    phonecodes::OutlineShape* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    std::array<QLabel*, 2> Label1{};
    QLineEdit* Text1 = nullptr;
    QTreeView* ListView1 = nullptr;
    QLineEdit* Text3 = nullptr;

    // Countries page
    phonecodes::OutlineShape* Shape2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QLineEdit* Text2 = nullptr;
    QTreeView* ListView2 = nullptr;
    QLineEdit* Text4 = nullptr;

private:
    void buildCitiesPage();
    void buildCountriesPage();
    QTreeView* makeListView(QWidget* page, phonecodes::CodeListModel* model,
                            std::initializer_list<int> widthsTwips);

    void TabButton_MouseDown(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Text1_Change();
    void Text2_Change();
    void ListView1_ColumnClick(int column);
    void ListView2_ColumnClick(int column);

    phonecodes::CodeListModel* m_cities = nullptr;
    phonecodes::CodeListModel* m_countries = nullptr;
    phonecodes::TempFolder m_temp;
};
