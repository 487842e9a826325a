#include "phonecodes/CodeTable.h"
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
    QTest::newRow("ё typed") << 0 << "берёзов"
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
    QCOMPARE(table.rowCount(), 20039);
    table.sortBy(field);
    const int row = QuickFind(table, typed, field);
    QVERIFY(row >= 0);
    QCOMPARE(table.text(row, field).toString(), first);
    const QList<int> all = QuickFindAll(table, typed, field);
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.first(), row);
    for (int r : all)
        QVERIFY(table.text(r, field).toString().toUpper().startsWith(typed.toUpper()));
    QVERIFY(std::is_sorted(all.begin(), all.end()));
}

QTEST_GUILESS_MAIN(TestSearch)
#include "test_phonecodes_search.moc"
