#include "phonecodes/PhoneCodesWindow.h"

#include "controls/Geometry.h"
#include "controls/TabStrip.h"
#include "phonecodes/CodeListPage.h"
#include "phonecodes/OtherNames.h"
#include "phonecodes/Tables.h"

using phonecodes::CodeListPage;

namespace {

const CodeListPage::Layout Cities{
    u"Коды городов мира",
    {60, 60, 2370, 375},
    {135, 585, 6870, 5175},
    phonecodes::CityResourceType,
    phonecodes::CityTable,
    {{u"Город", Qt::AlignLeft, 2300, u"По названию города", 1545, 2010},
     {u"Регион", Qt::AlignLeft, 2300, u"По региону", 3630, 1215},
     {u"Код", Qt::AlignRight, 1000, u"По коду города", 5040, 1590}},
    "Shape1",
    "Label2",
    "Option1",
    "Label1(0)",
    "Text1",
    "Text3",
    "ListView1"};

const CodeListPage::Layout Countries{
    u"Коды стран мира",
    {2415, 60, 2370, 375},
    {135, 585, 6870, 5145},
    phonecodes::CountryResourceType,
    phonecodes::CountryTable,
    {{u"Страна", Qt::AlignLeft, 4000, u"По названию страны", 2940, 2010},
     {u"Код", Qt::AlignRight, 1300, u"По коду страны", 5040, 1590}},
    "Shape2",
    "Label3",
    "Option2",
    "Label1(1)",
    "Text2",
    "Text4",
    "ListView2"};

} // namespace

PhoneCodesWindow::PhoneCodesWindow(phonecodes::TelState& state, QWidget* parent)
    : SectionWindow(parent), m_state(state) {
    setObjectName(QStringLiteral("FormTEL"));
    resize(twips::size(7125, 5865));

    m_tabs = new TabStrip(this, 0, 7830);
    m_cities = new CodeListPage(Cities, m_state.citySearchColumn, this);
    m_countries = new CodeListPage(Countries, m_state.countrySearchColumn, this);
    for (CodeListPage* page : {m_cities, m_countries})
        m_tabs->addTab(QString::fromUtf16(page->layout().tabCaption), page->layout().tabButton,
                       page, page->layout().area);
    // Both pages' controls after both tabs: Tab goes from tab to tab, then into the page.
    m_cities->build();
    m_countries->build();
    connect(m_tabs, &TabStrip::switched, this, &PhoneCodesWindow::onTabSwitched);
}

PhoneCodesWindow::~PhoneCodesWindow() = default;

void PhoneCodesWindow::loadContent() {
    m_state.countriesLoaded = false;
    m_cities->fill();
    m_state.citySearchColumn = 1;
}

void PhoneCodesWindow::loadCountries() {
    m_countries->fill();
    m_state.countrySearchColumn = 1;
    m_state.countriesLoaded = true;
}

// After the strip's switch: the countries page, shown the first time, loads its table.
void PhoneCodesWindow::onTabSwitched(int index) {
    if (index == 1 && !m_state.countriesLoaded)
        loadCountries();
}
