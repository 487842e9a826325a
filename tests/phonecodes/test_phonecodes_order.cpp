#include "phonecodes/CodeTable.h"
#include "phonecodes/SearchPattern.h"

#include <QTest>

using phonecodes::CodeTable;
using phonecodes::Records;
using phonecodes::SearchPattern;

namespace {

CodeTable tableOf(const QList<QStringList>& rows) {
    QStringList values;
    for (const QStringList& row : rows)
        values += row;
    return CodeTable(phonecodes::MakeRecords(int(rows.value(0).size()), values));
}

QStringList column(const CodeTable& t, int field) {
    QStringList out;
    for (int i = 0; i < t.rowCount(); ++i)
        out << t.text(i, field).toString();
    return out;
}

} // namespace

class TestOrder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sortOrder_data();
    void sortOrder();
    void equalKeysKeepTableOrder();
    void positionsFollowTheSort();
    void findFirstInDisplayOrder_data();
    void findFirstInDisplayOrder();
    void emptyTable();
};

void TestOrder::sortOrder_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("codes as text") << QStringList{"213", "1242", "495", "03656", "7"}
                                   << QStringList{"03656", "1242", "213", "495", "7"};
    QTest::newRow("case-blind") << QStringList{"мосты", "Москва", "МОСАЛЬСК", "aachen", "Berlin"}
                                << QStringList{"aachen", "Berlin", "МОСАЛЬСК", "Москва", "мосты"};
    QTest::newRow("Ё with Е, before Ж") << QStringList{"Жуков", "Ёлкино", "Елец", "Ейск", "Абакан"}
                                        << QStringList{"Абакан", "Ейск", "Елец", "Ёлкино", "Жуков"};
    QTest::newRow("ё inside a word") << QStringList{"Березники", "Берёзово", "Бережаны"}
                                     << QStringList{"Бережаны", "Березники", "Берёзово"};
    QTest::newRow("Ё counts as Е")
        << QStringList{"Берестовица", "Берёзовка"} << QStringList{"Берёзовка", "Берестовица"};
    QTest::newRow("Е before Ё when otherwise equal")
        << QStringList{"берёза", "Берёза", "береза"} << QStringList{"береза", "Берёза", "берёза"};
    QTest::newRow("shorter first") << QStringList{"Москва (центр)", "Москва", "Моск"}
                                   << QStringList{"Моск", "Москва", "Москва (центр)"};
}

void TestOrder::sortOrder() {
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sorted);
    QList<QStringList> rows;
    for (const QString& t : texts)
        rows << QStringList{t, "x"};
    CodeTable table = tableOf(rows);
    table.sortBy(0);
    QCOMPARE(column(table, 0), sorted);
    QCOMPARE(table.sortField(), 0);
}

void TestOrder::equalKeysKeepTableOrder() {
    CodeTable table = tableOf({{"Москва", "Россия", "499"},
                               {"Абакан", "Россия", "3902"},
                               {"Москва", "Россия", "495"},
                               {"МОСКВА", "Россия", "111"}});
    table.sortBy(0);
    // Equal up to case: exact text decides (upper before lower), then the table order.
    QCOMPARE(column(table, 2), (QStringList{"3902", "111", "499", "495"}));
    table.sortBy(1);
    QCOMPARE(column(table, 2), (QStringList{"499", "3902", "495", "111"}));
}

void TestOrder::positionsFollowTheSort() {
    CodeTable table = tableOf({{"В", "1"}, {"А", "3"}, {"Б", "2"}});
    table.sortBy(0);
    for (int i = 0; i < table.rowCount(); ++i)
        QCOMPARE(table.displayRow(table.tableRow(i)), i);
    QCOMPARE(table.tableRow(0), 1);
    table.sortBy(1);
    QCOMPARE(column(table, 1), (QStringList{"1", "2", "3"}));
    QCOMPARE(table.displayRow(0), 0);
    QCOMPARE(table.displayRow(1), 2);
}

void TestOrder::findFirstInDisplayOrder_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("row");
    QTest::newRow("first of several") << "МОС*" << 0 << 1;
    QTest::newRow("longer prefix moves on") << "МОСКВ*" << 0 << 2;
    QTest::newRow("lower-case text matches") << "ТВЕРЬ*" << 0 << 4;
    QTest::newRow("no match") << "ЯЯ*" << 0 << -1;
    QTest::newRow("other field") << "8*" << 1 << 4;
    QTest::newRow("digit on a name") << "#*" << 0 << -1;
    QTest::newRow("digit on a code") << "#*" << 1 << 0;
    QTest::newRow("field out of range") << "*" << 2 << -1;
}

void TestOrder::findFirstInDisplayOrder() {
    QFETCH(QString, pattern);
    QFETCH(int, field);
    QFETCH(int, row);
    CodeTable table = tableOf({{"тверь", "8222"},
                               {"Москва", "495"},
                               {"Абакан", "3902"},
                               {"Мосальск", "48452"},
                               {"Омск", "3812"}});
    table.sortBy(0); // Абакан Мосальск Москва Омск тверь
    QCOMPARE(table.findFirst(SearchPattern(pattern), field), row);
}

void TestOrder::emptyTable() {
    CodeTable table;
    table.sortBy(0);
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.findFirst(SearchPattern(u"*"), 0), -1);
}

QTEST_GUILESS_MAIN(TestOrder)
#include "test_phonecodes_order.moc"
