#pragma once

#include "phonecodes/CodeTable.h"
#include "phonecodes/RecordReader.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

// The names people look for places and countries by besides the tables' own: Russian names of
// places the tables name in another language, and other names of countries. They come from a
// list embedded beside the tables (resources/phonecodes/OtherNames.tsv; sources in its README).
namespace phonecodes {

// One line of the list: for the row named `name` (of country `region` in the city table), a
// Russian name shown first ("shown") or a further name it is found by ("found").
struct NameEntry {
    enum List { Cities, Regions, Countries } list = Cities;
    enum Kind { Shown, Found } kind = Found;
    QString region; // cities only: the row's region field
    QString name;   // the table's text
    QString text;
    QString source;
};

// Tab-separated lines: list (city, region or country), region, name, kind (shown or found),
// text, source; "#" starts a comment line. A line of another shape is skipped with a warning.
QList<NameEntry> ParseNameList(QStringView text);
// The embedded list, read once.
const QList<NameEntry>& EmbeddedNameList();

// A shown name and the table's own: "Киев (Київ)".
QString ShownName(const QString& russian, QStringView own);

// The other names for the rows of a city table (city, region, code) and of a country table
// (country, code). A country's names also find the cities of the region of that name.
std::vector<OtherNames> CityNames(const Records& cities,
                                  const QList<NameEntry>& list = EmbeddedNameList());
std::vector<OtherNames> CountryNames(const Records& countries,
                                     const QList<NameEntry>& list = EmbeddedNameList());

// The tables as the lists and the command line show and search them.
CodeTable CityTable(Records cities);
CodeTable CountryTable(Records countries);

} // namespace phonecodes
