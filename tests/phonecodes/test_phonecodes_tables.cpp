#include "phonecodes/CodeTable.h"
#include "phonecodes/RecordReader.h"
#include "phonecodes/Tables.h"

#include <QTest>

using namespace phonecodes;

class TestTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void embeddedTablesLoadCompletely_data();
    void embeddedTablesLoadCompletely();
    void tableContents();
    void missingResourceReadsEmpty();
};

void TestTables::embeddedTablesLoadCompletely_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("bytes");
    QTest::newRow("cities") << CityResourceType << CityFieldCount << 20047 << 683274;
    QTest::newRow("countries") << CountryResourceType << CountryFieldCount << 249 << 4882;
}

// Read where it lies in the program: every row arrives.
void TestTables::embeddedTablesLoadCompletely() {
    QFETCH(QString, type);
    QFETCH(int, fields);
    QFETCH(int, rows);
    QFETCH(int, bytes);

    QCOMPARE(ResourceBytes(TableResourceId, type).size(), bytes);
    const Records records = ReadResourceRecords(TableResourceId, type, fields);
    QCOMPARE(records.rowCount(), rows);
}

void TestTables::tableContents() {
    const Records countries =
        ReadResourceRecords(TableResourceId, CountryResourceType, CountryFieldCount);
    const Records cities = ReadResourceRecords(TableResourceId, CityResourceType, CityFieldCount);

    QList<QStringList> countryRows;
    for (int i = 0; i < countries.rowCount(); ++i)
        countryRows << QStringList{countries.value(i, 0).toString(),
                                   countries.value(i, 1).toString()};
    QVERIFY(countryRows.contains(QStringList{"Россия", "7"}));
    QVERIFY(countryRows.contains(QStringList{"Бонэйр, Синт-Эстатиус и Саба", "599"}));

    QList<QStringList> cityRows;
    for (int i = 0; i < cities.rowCount(); ++i)
        cityRows << QStringList{cities.value(i, 0).toString(), cities.value(i, 1).toString(),
                                cities.value(i, 2).toString()};
    QVERIFY(cityRows.contains(QStringList{"Москва", "Россия", "495"}));
    QVERIFY(cityRows.contains(QStringList{"Берёзово", "Россия", "34674"}));
    QVERIFY(cityRows.contains(QStringList{"Рим", "Италия", "06"}));
    QCOMPARE(cityRows.last(), (QStringList{"о-в Мэн", "о-в Мэн", "1624"}));
    QVERIFY(!cities.complete); // the NUL bytes after the last row
}

void TestTables::missingResourceReadsEmpty() {
    QVERIFY(ResourceBytes(999, CityResourceType).isEmpty());
    QVERIFY(ResourceBytes(TableResourceId, QStringLiteral("NOSUCH")).isEmpty());
    QCOMPARE(ReadResourceRecords(TableResourceId, QStringLiteral("NOSUCH"), 3).rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestTables)
#include "test_phonecodes_tables.moc"
