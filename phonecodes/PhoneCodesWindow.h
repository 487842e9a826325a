#pragma once

#include "controls/SectionWindow.h"
#include "phonecodes/TelState.h"

#include <array>

class TabStrip;

namespace phonecodes {
class CodeListPage;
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
    void onTabSwitched(int index);

    phonecodes::TelState& m_state;
    TabStrip* m_tabs = nullptr; // TabButton(0..1), Picture1(0..1), Line1
    phonecodes::CodeListPage* m_cities = nullptr;
    phonecodes::CodeListPage* m_countries = nullptr;
};
