#include "phonecodes/RecordReader.h"

#include <QTest>

using phonecodes::Records;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(MARQUETRIX_FIXTURES "/phonecodes/") + name;
}

QList<QStringList> rowsOf(const Records& r) {
    QList<QStringList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        QStringList row;
        for (int f = 0; f < r.fieldCount; ++f)
            row << r.value(i, f).toString();
        rows << row;
    }
    return rows;
}

} // namespace

class TestReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsFixtureFiles_data();
    void readsFixtureFiles();
    void fieldRules_data();
    void fieldRules();
    void missingFileGivesNoRows();
    void decodesWindows1251();
};

void TestReader::readsFixtureFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<bool>("complete");

    QTest::newRow("comma inside quotes, unquoted code")
        << "countries_crlf.csv" << 2
        << QList<QStringList>{{"США,штат Флорида", "1305"}, {"Россия", "7"}, {"Япония", "81"}}
        << true;
    QTest::newRow("two NUL bytes add no row, leading zero kept")
        << "cities_nul_tail.csv" << 3
        << QList<QStringList>{{"Дубно", "Украина", "03656"}, {"Москва", "Россия", "495"}} << false;
    QTest::newRow("cut inside a record keeps the rows before it")
        << "cities_cut.csv" << 3
        << QList<QStringList>{{"Аксу", "Казахстан", "71837"}, {"Берёзово", "Россия", "34674"}}
        << false;
    QTest::newRow("bare LF, blanks and tabs around fields")
        << "cities_lf.csv" << 3
        << QList<QStringList>{{"Омск", "Россия", "3812"},
                              {"Тара", "Россия", "38171"},
                              {"Екатеринбург", "Россия", "343"}}
        << true;
    QTest::newRow("empty file") << "empty.csv" << 3 << QList<QStringList>{} << true;
}

void TestReader::readsFixtureFiles() {
    QFETCH(QString, file);
    QFETCH(int, fields);
    QFETCH(QList<QStringList>, rows);
    QFETCH(bool, complete);

    const Records r = phonecodes::ReadRecordsFile(fixture(file), fields);
    QCOMPARE(rowsOf(r), rows);
    QCOMPARE(r.complete, complete);
}

// The rules one by one, on text already decoded.
void TestReader::fieldRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("CR LF ends a record") << "\"a\",\"b\"\r\n\"c\",\"d\"\r\n"
                                         << 2 << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("bare CR ends a record")
        << "\"a\",\"b\"\r\"c\",\"d\"\r" << 2 << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("line end separates fields like a comma") << "\"a\"\r\n\"b\"\r\n"
                                                            << 2 << QList<QStringList>{{"a", "b"}};
    QTest::newRow("text after the closing quote is skipped") << "\"a\" xyz,\"b\"junk\r\n"
                                                             << 2 << QList<QStringList>{{"a", "b"}};
    QTest::newRow("unquoted: trailing blanks trimmed, inner kept")
        << " \tNew  York  ,  1 212  \r\n"
        << 2 << QList<QStringList>{{"New  York", "1 212"}};
    QTest::newRow("unquoted: a trailing tab stays") << "a\t ,\tb \t\r\n"
                                                    << 2 << QList<QStringList>{{"a\t", "b \t"}};
    QTest::newRow("empty fields") << ",\"\"\r\n" << 2 << QList<QStringList>{{"", ""}};
    QTest::newRow("last record without line end")
        << "\"a\",7" << 2 << QList<QStringList>{{"a", "7"}};
    QTest::newRow("unclosed quote adds no row")
        << "\"a\",\"b\"\r\n\"c\",\"d" << 2 << QList<QStringList>{{"a", "b"}};
    QTest::newRow("blanks after the last record start a record that fails")
        << "\"a\",\"b\"\r\n  \t" << 2 << QList<QStringList>{{"a", "b"}};
}

void TestReader::fieldRules() {
    QFETCH(QString, text);
    QFETCH(int, fields);
    QFETCH(QList<QStringList>, rows);
    QCOMPARE(rowsOf(phonecodes::ReadRecords(text, fields)), rows);
}

void TestReader::missingFileGivesNoRows() {
    const Records r = phonecodes::ReadRecordsFile(fixture("no-such-file.csv"), 3);
    QCOMPARE(r.rowCount(), 0);
    QVERIFY(!r.complete);
}

void TestReader::decodesWindows1251() {
    // А Я а я Ё ё і ї є and the Windows-1251 dash, which Latin-1 would get wrong.
    const QByteArray bytes("\xC0\xDF\xE0\xFF\xA8\xB8\xB3\xBF\xBA\x96");
    QCOMPARE(phonecodes::DecodeCp1251(bytes), QStringLiteral("АЯаяЁёіїє–"));
}

QTEST_GUILESS_MAIN(TestReader)
#include "test_phonecodes_reader.moc"
