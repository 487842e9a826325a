#include "phonecodes/OtherNames.h"

#include "phonecodes/Logging.h"

#include <QFile>
#include <QHash>

namespace phonecodes {

namespace {

const QString NameListPath = QStringLiteral(":/phonecodes/OtherNames.tsv");

QString key(QStringView region, QStringView name) {
    QString out = region.toString();
    out += u'\t';
    out += name;
    return out;
}

// The entries of one list, by the key of the rows they name.
QHash<QString, QList<const NameEntry*>> entriesOf(const QList<NameEntry>& list,
                                                  NameEntry::List which) {
    QHash<QString, QList<const NameEntry*>> out;
    for (const NameEntry& e : list) {
        if (e.list == which)
            out[key(which == NameEntry::Cities ? e.region : QString(), e.name)].append(&e);
    }
    return out;
}

OtherNames namesFor(int row, int field, QStringView own, const QList<const NameEntry*>& entries) {
    OtherNames names{row, field, {}, {}};
    for (const NameEntry* e : entries) {
        if (e->kind == NameEntry::Shown && names.shown.isEmpty())
            names.shown = ShownName(e->text, own);
        else
            names.found.append(e->text);
    }
    return names;
}

} // namespace

QList<NameEntry> ParseNameList(QStringView text) {
    QList<NameEntry> out;
    int lineNumber = 0;
    for (QStringView line : text.split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QList<QStringView> f = line.split(u'\t');
        NameEntry e;
        bool ok = f.size() == 6 && !f[2].isEmpty() && !f[4].isEmpty();
        if (ok) {
            if (f[0] == u"city")
                e.list = NameEntry::Cities;
            else if (f[0] == u"region")
                e.list = NameEntry::Regions;
            else if (f[0] == u"country")
                e.list = NameEntry::Countries;
            else
                ok = false;
            if (f[3] == u"shown")
                e.kind = NameEntry::Shown;
            else if (f[3] == u"found")
                e.kind = NameEntry::Found;
            else
                ok = false;
            // Only a place gets a shown name; only a city names its region.
            ok = ok && (e.kind == NameEntry::Found || e.list == NameEntry::Cities) &&
                 (e.list == NameEntry::Cities) == !f[1].isEmpty();
        }
        if (!ok) {
            qCWarning(lcPhonecodes, "Names list, line %d: not understood, skipped", lineNumber);
            continue;
        }
        e.region = f[1].toString();
        e.name = f[2].toString();
        e.text = f[4].toString();
        e.source = f[5].toString();
        out.append(e);
    }
    return out;
}

const QList<NameEntry>& EmbeddedNameList() {
    static const QList<NameEntry> list = [] {
        QFile file(NameListPath);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPhonecodes, "No names list at %s", qUtf8Printable(NameListPath));
            return QList<NameEntry>();
        }
        return ParseNameList(QString::fromUtf8(file.readAll()));
    }();
    return list;
}

QString ShownName(const QString& russian, QStringView own) {
    return russian + QStringLiteral(" (") + own.toString() + u')';
}

std::vector<OtherNames> CityNames(const Records& cities, const QList<NameEntry>& list) {
    std::vector<OtherNames> out;
    if (cities.fieldCount < 2)
        return out;
    const auto places = entriesOf(list, NameEntry::Cities);
    auto regions = entriesOf(list, NameEntry::Countries);
    for (auto [name, entries] : entriesOf(list, NameEntry::Regions).asKeyValueRange())
        regions[name] += entries;
    for (int row = 0; row < cities.rowCount(); ++row) {
        const QStringView city = cities.value(row, 0), region = cities.value(row, 1);
        const auto place = places.constFind(key(region, city));
        if (place != places.cend())
            out.push_back(namesFor(row, 0, city, *place));
        const auto country = regions.constFind(key({}, region));
        if (country != regions.cend())
            out.push_back(namesFor(row, 1, region, *country));
    }
    return out;
}

std::vector<OtherNames> CountryNames(const Records& countries, const QList<NameEntry>& list) {
    std::vector<OtherNames> out;
    if (countries.fieldCount < 1)
        return out;
    const auto entries = entriesOf(list, NameEntry::Countries);
    for (int row = 0; row < countries.rowCount(); ++row) {
        const QStringView country = countries.value(row, 0);
        const auto found = entries.constFind(key({}, country));
        if (found != entries.cend())
            out.push_back(namesFor(row, 0, country, *found));
    }
    return out;
}

CodeTable CityTable(Records cities) {
    std::vector<OtherNames> names = CityNames(cities);
    return CodeTable(std::move(cities), names);
}

CodeTable CountryTable(Records countries) {
    std::vector<OtherNames> names = CountryNames(countries);
    return CodeTable(std::move(countries), names);
}

} // namespace phonecodes
