#include "phonecodes/CodeTable.h"
#include "phonecodes/OtherNames.h"
#include "phonecodes/QuickSearch.h"
#include "phonecodes/Tables.h"

#include <QFile>
#include <QTest>

using namespace phonecodes;

Q_DECLARE_METATYPE(phonecodes::NameEntry::List)

namespace {

QStringList column(const CodeTable& t, int field) {
    QStringList out;
    for (int i = 0; i < t.rowCount(); ++i)
        out << t.text(i, field).toString();
    return out;
}

// Київ, Lyon, Берлин, Київ in another country; Ukrainian and French rows get other names.
const QString SampleList = QStringLiteral("# comment\n"
                                          "city\tУкраина\tКиїв\tshown\tКиев\tCLDR\n"
                                          "city\tУкраина\tКиїв\tfound\tKyiv\tgeocoder\n"
                                          "city\tФранция\tLyon\tshown\tЛион\tfact\n"
                                          "country\t\tБеларусь\tfound\tБелоруссия\tfact\n"
                                          "region\t\tСША\tfound\tАмерика\tfact\r\n"
                                          "\n");

Records sampleCities() {
    return MakeRecords(3,
                       {"Київ", "Украина", "44", "Lyon", "Франция", "4", "Берлин", "Германия", "30",
                        "Київ", "Польша", "1", "Минск", "Беларусь", "17", "Чикаго", "США", "312"});
}

} // namespace

// Russian names shown before the tables' own, other names searched like the own ones.
class TestNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse();
    void malformedLinesSkipped_data();
    void malformedLinesSkipped();
    void shownNameSortsAndOwnNameIsFound();
    void foundNamesFindTheRow_data();
    void foundNamesFindTheRow();
    void namesOutOfRangeIgnored();
    void embeddedListNamesRealRows();
};

void TestNames::parse() {
    const QList<NameEntry> list = ParseNameList(SampleList);
    QCOMPARE(list.size(), 5);
    QCOMPARE(list[0].list, NameEntry::Cities);
    QCOMPARE(list[0].kind, NameEntry::Shown);
    QCOMPARE(list[0].region, QStringLiteral("Украина"));
    QCOMPARE(list[0].name, QStringLiteral("Київ"));
    QCOMPARE(list[0].text, QStringLiteral("Киев"));
    QCOMPARE(list[0].source, QStringLiteral("CLDR"));
    QCOMPARE(list[3].list, NameEntry::Countries);
    QCOMPARE(list[3].kind, NameEntry::Found);
    QCOMPARE(list[4].list, NameEntry::Regions);
    QCOMPARE(list[4].text, QStringLiteral("Америка")); // CR LF line end
}

void TestNames::malformedLinesSkipped_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("five fields") << "city\tУкраина\tКиїв\tshown\tКиев";
    QTest::newRow("unknown list") << "town\tУкраина\tКиїв\tshown\tКиев\tx";
    QTest::newRow("unknown kind") << "city\tУкраина\tКиїв\tnamed\tКиев\tx";
    QTest::newRow("city without region") << "city\t\tКиїв\tshown\tКиев\tx";
    QTest::newRow("country with region") << "country\tЕвропа\tБеларусь\tfound\tБелоруссия\tx";
    QTest::newRow("shown country") << "country\t\tБеларусь\tshown\tБелоруссия\tx";
    QTest::newRow("empty name") << "city\tУкраина\t\tshown\tКиев\tx";
    QTest::newRow("empty text") << "city\tУкраина\tКиїв\tshown\t\tx";
}

void TestNames::malformedLinesSkipped() {
    QFETCH(QString, line);
    QTest::ignoreMessage(QtWarningMsg, "Names list, line 3: not understood, skipped");
    const QList<NameEntry> list = ParseNameList(SampleList.section(u'\n', 0, 1) + u'\n' + line);
    QCOMPARE(list.size(), 1);
}

void TestNames::shownNameSortsAndOwnNameIsFound() {
    const Records cities = sampleCities();
    CodeTable table(cities, CityNames(cities, ParseNameList(SampleList)));
    table.sortBy(0);
    // Only the row of the named country gets the name; the list sorts by what it shows (Ї
    // before Е, by character code).
    QCOMPARE(column(table, 0),
             (QStringList{"Берлин", "Київ", "Киев (Київ)", "Лион (Lyon)", "Минск", "Чикаго"}));
    QCOMPARE(table.text(QuickFind(table, "киев", 0), 2).toString(), QStringLiteral("44"));
    QCOMPARE(QuickFindAll(table, "київ", 0), (QList<int>{1, 2}));
    QCOMPARE(QuickFindAll(table, "lyon", 0), QList<int>{3});
    QCOMPARE(QuickFindAll(table, "ЛИОН", 0), QList<int>{3});
}

void TestNames::foundNamesFindTheRow_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("Latin name") << 0 << "kyiv" << QStringList{"44"};
    QTest::newRow("wildcard over a found name") << 0 << "*yi?" << QStringList{"44"};
    QTest::newRow("Russian name, Ukrainian і typed as и") << 0 << "Киив" << QStringList{"1", "44"};
    QTest::newRow("country name finds its region's cities") << 1 << "белорусс" << QStringList{"17"};
    QTest::newRow("region's own other name") << 1 << "америка" << QStringList{"312"};
    QTest::newRow("other fields are not searched by it") << 2 << "kyiv" << QStringList{};
}

void TestNames::foundNamesFindTheRow() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    const Records cities = sampleCities();
    CodeTable table(cities, CityNames(cities, ParseNameList(SampleList)));
    table.sortBy(field);
    QStringList found;
    for (int row : QuickFindAll(table, typed, field))
        found << table.text(row, 2).toString();
    QCOMPARE(found, codes);
}

void TestNames::namesOutOfRangeIgnored() {
    const Records cities = sampleCities();
    const CodeTable table(cities, {{-1, 0, "A", {"B"}}, {99, 0, "A", {}}, {0, 3, "A", {}}});
    QCOMPARE(column(table, 0), (QStringList{"Київ", "Lyon", "Берлин", "Київ", "Минск", "Чикаго"}));
    QCOMPARE(QuickFind(table, "B", 0), -1);
}

// Every line of the embedded list names a row the tables have and says where it comes from.
void TestNames::embeddedListNamesRealRows() {
    const Records cities = ReadResourceRecords(TableResourceId, CityResourceType, CityFieldCount);
    const Records countries =
        ReadResourceRecords(TableResourceId, CountryResourceType, CountryFieldCount);
    const QList<NameEntry>& list = EmbeddedNameList();
    QFile file(QStringLiteral(":/phonecodes/OtherNames.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int lines = 0; // every line is understood
    for (const QByteArray& line : file.readAll().split('\n'))
        lines += !line.isEmpty() && !line.startsWith('#');
    QCOMPARE(list.size(), lines);
    QVERIFY(lines > 100);
    QSet<QString> places, regions, countryNames;
    for (int r = 0; r < cities.rowCount(); ++r) {
        places.insert(cities.value(r, 1).toString() + u'\t' + cities.value(r, 0).toString());
        regions.insert(cities.value(r, 1).toString());
    }
    for (int r = 0; r < countries.rowCount(); ++r)
        countryNames.insert(countries.value(r, 0).toString());
    for (const NameEntry& e : list) {
        const QString what = e.region + u'/' + e.name + u'/' + e.text;
        QVERIFY2(!e.source.trimmed().isEmpty(), qPrintable(what));
        QVERIFY2(e.text != e.name, qPrintable(what));
        switch (e.list) {
        case NameEntry::Cities:
            QVERIFY2(places.contains(e.region + u'\t' + e.name), qPrintable(what));
            break;
        case NameEntry::Regions:
            QVERIFY2(regions.contains(e.name), qPrintable(what));
            break;
        case NameEntry::Countries:
            QVERIFY2(countryNames.contains(e.name), qPrintable(what));
            break;
        }
    }
}

QTEST_GUILESS_MAIN(TestNames)
#include "test_phonecodes_names.moc"
