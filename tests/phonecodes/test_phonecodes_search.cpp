#include "phonecodes/CodeTable.h"
#include "phonecodes/OtherNames.h"
#include "phonecodes/QuickSearch.h"
#include "phonecodes/Tables.h"

#include <QTest>

using namespace phonecodes;

namespace {

CodeTable sample() {
    CodeTable table(MakeRecords(2, {"тверь", "8222", "Москва", "495", "Абакан", "3902", "Мосальск",
                                    "48452", "Омск", "3812"}));
    table.sortBy(0); // Абакан Мосальск Москва Омск тверь
    return table;
}

} // namespace

// The quick search as a caller without a window uses it: typed text in, display rows out.
class TestSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quickFind_data();
    void quickFind();
    void emptyTableFindsNothing();
    void cityTable_data();
    void cityTable();
    void otherNames_data();
    void otherNames();
};

void TestSearch::quickFind_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("all");
    QTest::newRow("prefix, any case") << "мос" << 0 << 1 << QList<int>{1, 2};
    QTest::newRow("blanks trimmed") << "  МОСК " << 0 << 2 << QList<int>{2};
    QTest::newRow("wildcard inside") << "*ск" << 0 << 1 << QList<int>{1, 2, 3};
    QTest::newRow("digit class on codes") << "3#0" << 1 << 0 << QList<int>{0};
    QTest::newRow("no match") << "яя" << 0 << -1 << QList<int>{};
    QTest::newRow("empty text matches all") << "" << 0 << 0 << QList<int>{0, 1, 2, 3, 4};
    // The window then goes to the first row; there is nothing to list.
    QTest::newRow("invalid pattern") << "[" << 0 << 0 << QList<int>{};
    QTest::newRow("field out of range") << "*" << 2 << -1 << QList<int>{};
}

void TestSearch::quickFind() {
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(int, first);
    QFETCH(QList<int>, all);
    const CodeTable table = sample();
    QCOMPARE(QuickFind(table, typed, field), first);
    QCOMPARE(QuickFindAll(table, typed, field), all);
}

void TestSearch::emptyTableFindsNothing() {
    const CodeTable table;
    QCOMPARE(QuickFind(table, "[", 0), -1);
    QCOMPARE(QuickFind(table, "", 0), -1);
    QVERIFY(QuickFindAll(table, "", 0).isEmpty());
}

void TestSearch::cityTable_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::newRow("city") << 0 << "москв"
                          << "Москва";
    QTest::newRow("ё typed, е found too") << 0 << "берёзов"
                                          << "Березовка";
    QTest::newRow("е typed, ё found too") << 0 << "березовка ("
                                          << "Берёзовка (Карелия)";
    QTest::newRow("region") << 1 << "герм"
                            << "Германия";
}

// The embedded city table, read from memory and sorted by the searched field: the first
// match is the one the window selects, and every listed row matches.
void TestSearch::cityTable() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    CodeTable table(ReadResourceRecords(TableResourceId, CityResourceType, CityFieldCount));
    QCOMPARE(table.rowCount(), 20047);
    table.sortBy(field);
    const int row = QuickFind(table, typed, field);
    QVERIFY(row >= 0);
    QCOMPARE(table.text(row, field).toString(), first);
    const QList<int> all = QuickFindAll(table, typed, field);
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.first(), row);
    for (int r : all)
        QVERIFY(table.text(r, field)
                    .toString()
                    .toUpper()
                    .replace(u'Ё', u'Е')
                    .startsWith(typed.toUpper().replace(u'Ё', u'Е')));
    QVERIFY(std::is_sorted(all.begin(), all.end()));
}

void TestSearch::otherNames_data() {
    QTest::addColumn<bool>("cities");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("Киев") << true << 0 << "киев"
                          << "Киев (Київ)" << QStringList{"44", "45"};
    QTest::newRow("Київ") << true << 0 << "Київ"
                          << "Киев (Київ)" << QStringList{"44", "45"};
    QTest::newRow("Киив, і and ї typed as и") << true << 0 << "киив"
                                              << "Киев (Київ)" << QStringList{"44", "45"};
    QTest::newRow("kiev") << true << 0 << "Kiev"
                          << "Киев (Київ)" << QStringList{"44"};
    QTest::newRow("Одесса") << true << 0 << "Одесса"
                            << "Одесса (Одеса)" << QStringList{"48"};
    QTest::newRow("Одеса, the table's own") << true << 0 << "одеса"
                                            << "Одесса (Одеса)" << QStringList{"48"};
    QTest::newRow("Харьков") << true << 0 << "харьков"
                             << "Харьков (Харків)" << QStringList{"57"};
    QTest::newRow("Львов") << true << 0 << "львов"
                           << "Львов (Львів)" << QStringList{"32"};
    QTest::newRow("Днепр") << true << 0 << "днепр ("
                           << "Днепр (Дніпро)" << QStringList{"56"};
    QTest::newRow("Днепропетровск") << true << 0 << "днепропетровск"
                                    << "Днепр (Дніпро)" << QStringList{"56"};
    QTest::newRow("Єнакієве, є typed as е") << true << 0 << "енакиеве"
                                            << "Єнакієве (Донецьк)" << QStringList{"6252"};
    QTest::newRow("Париж") << true << 0 << "париж"
                           << "Париж (Paris)" << QStringList{"1"};
    QTest::newRow("Ташкент") << true << 0 << "ташкент"
                             << "Ташкент" << QStringList{"71"};
    QTest::newRow("Tashkent") << true << 0 << "tashkent"
                              << "Ташкент" << QStringList{"71"};
    QTest::newRow("Токио") << true << 0 << "токио"
                           << "Токио (Tokyo)" << QStringList{"3"};
    QTest::newRow("London, the Latin name of Лондон") << true << 0 << "london"
                                                      << "Лондон" << QStringList{"20"};
    QTest::newRow("region Белоруссия") << true << 1 << "белоруссия"
                                       << "Беларусь" << QStringList{};
    QTest::newRow("США") << false << 0 << "сша"
                         << "Соединенные Штаты" << QStringList{"1"};
    QTest::newRow("Белоруссия") << false << 0 << "белоруссия"
                                << "Беларусь" << QStringList{"375"};
    QTest::newRow("Молдавия") << false << 0 << "молдавия"
                              << "Молдова" << QStringList{"373"};
    QTest::newRow("Корея: both") << false << 0 << "корея"
                                 << "КНДР" << QStringList{"850", "82"};
    QTest::newRow("Киргизия and Кыргызстан") << false << 0 << "кыргыз"
                                             << "Киргизия" << QStringList{"996"};
    QTest::newRow("Туркмения") << false << 0 << "туркмения"
                               << "Туркменистан" << QStringList{"993"};
    QTest::newRow("Чехия") << false << 0 << "чехия"
                           << "Чехия" << QStringList{"420"};
    QTest::newRow("Чешская Республика") << false << 0 << "чешская"
                                        << "Чехия" << QStringList{"420"};
}

// The tables as the window and the command line read them: a Russian name shown first, every
// name found. An empty list of codes: only the first row is checked.
void TestSearch::otherNames() {
    QFETCH(bool, cities);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    QFETCH(QStringList, codes);
    CodeTable table =
        cities ? CityTable(ReadResourceRecords(TableResourceId, CityResourceType, CityFieldCount))
               : CountryTable(
                     ReadResourceRecords(TableResourceId, CountryResourceType, CountryFieldCount));
    table.sortBy(field);
    const int row = QuickFind(table, typed, field);
    QVERIFY(row >= 0);
    QCOMPARE(table.text(row, field).toString(), first);
    if (codes.isEmpty())
        return;
    QStringList found;
    for (int r : QuickFindAll(table, typed, field))
        found << table.text(r, table.fieldCount() - 1).toString();
    QCOMPARE(found, codes);
}

QTEST_GUILESS_MAIN(TestSearch)
#include "test_phonecodes_search.moc"
