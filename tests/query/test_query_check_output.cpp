// marquetrix-query barcode --check for scripts: --quiet keeps the lines that need attention,
// --csv writes RFC 4180 that an independent reader (Python's csv module) reads back.

#include "QueryProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

class TestQueryCheckOutput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quiet_data();
    void quiet();
    void csvReadBack();
    void csvQuiet();
    void csvFormulaCells_data();
    void csvFormulaCells();
    void jsonLineNumbers();
};

namespace {

const QByteArray Input = "4601234567893\n"      // genuine
                         "4601234567890\n"      // counterfeit
                         "\n"                   // not a code
                         "46012340\n"           // genuine
                         "Молоко, \"Домик\"\n"; // not a code, with a comma and quotes

const QString E13 = QStringLiteral("Введите код из 13 цифр, не содержащий пробелов и букв!");

// The rows as Python's csv module reads them, one JSON array per row.
QList<QStringList> readCsv(const QByteArray& csv) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, io, json, sys\n"
                                 "text = io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', "
                                 "newline='')\n"
                                 "print(json.dumps(list(csv.reader(text, strict=True))))\n")});
    python.write(csv);
    python.closeWriteChannel();
    python.waitForFinished(60000);
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

} // namespace

void TestQueryCheckOutput::quiet_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");

    QTest::newRow("some bad lines")
        << QStringList{"barcode", "--check", "-", "--quiet"} << Input
        << "4601234567890\tEAN-13\tРоссия (46)\t01234\t56789\tПоддельный\n"
           "Строка 3: " +
               E13 + "\nСтрока 5: " + E13 + '\n'
        << 1;
    QTest::newRow("all genuine: nothing, status 0")
        << QStringList{"barcode", "--quiet", "--check", "-"}
        << QByteArray("4601234567893\n46012340\n4 601234 567893\n") << QString() << 0;
    QTest::newRow("json") << QStringList{"barcode", "--quiet", "--json", "--check", "-"}
                          << QByteArray("4601234567893\nx\n")
                          << "{\"line\":2,\"message\":\"" + E13 + "\",\"valid\":false}\n"
                          << 1;
}

void TestQueryCheckOutput::quiet() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(int, status);
    const QueryRun run = runQuery(args, input);
    QCOMPARE(QString::fromUtf8(run.out), output);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, status);
}

void TestQueryCheckOutput::csvReadBack() {
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is missing (tools/setup installs it)");
    const QueryRun run = runQuery({"barcode", "--check", "-", "--csv"}, Input);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QByteArray());
    // RFC 4180: every record ends with CR LF.
    QVERIFY(run.out.startsWith("line,code,type,country,maker,product,verdict\r\n"));
    QCOMPARE(run.out.count("\r\n"), 6);
    QCOMPARE(run.out.count('\n'), 6);

    const QList<QStringList> rows = readCsv(run.out);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0],
             (QStringList{"line", "code", "type", "country", "maker", "product", "verdict"}));
    QCOMPARE(rows[1], (QStringList{"1", "4601234567893", "EAN-13", "Россия (46)", "01234", "56789",
                                   "Подлинный"}));
    QCOMPARE(rows[2], (QStringList{"2", "4601234567890", "EAN-13", "Россия (46)", "01234", "56789",
                                   "Поддельный"}));
    QCOMPARE(rows[3], (QStringList{"3", "", "", "", "", "", E13}));
    QCOMPARE(rows[4],
             (QStringList{"4", "46012340", "EAN-8", "Россия (46)", "012", "34", "Подлинный"}));
    QCOMPARE(rows[5], (QStringList{"5", "Молоко, \"Домик\"", "", "", "", "", E13}));
}

void TestQueryCheckOutput::csvQuiet() {
    const QueryRun run =
        runQuery({"barcode", "--check", "-", "--csv", "--quiet"}, "4601234567893\n4601234567890\n");
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.out),
             QStringLiteral("line,code,type,country,maker,product,verdict\r\n"
                            "2,4601234567890,EAN-13,Россия (46),01234,56789,Поддельный\r\n"));
}

// A line that a spreadsheet would run as a formula comes back as text, an apostrophe first
// (OWASP's advice on CSV injection); other cells stay as they were.
void TestQueryCheckOutput::csvFormulaCells_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("cell");
    QTest::newRow("=HYPERLINK") << QByteArray("=HYPERLINK(\"http://x.ru\",\"a\")")
                                << "'=HYPERLINK(\"http://x.ru\",\"a\")";
    QTest::newRow("plus") << QByteArray("+7 495 123") << "'+7 495 123";
    QTest::newRow("minus") << QByteArray("-2+3") << "'-2+3";
    QTest::newRow("at") << QByteArray("@SUM(A1:A9)") << "'@SUM(A1:A9)";
    QTest::newRow("tab") << QByteArray("\t=1+1") << "'\t=1+1";
    QTest::newRow("carriage return") << QByteArray("\r=1+1") << "'\r=1+1";
    QTest::newRow("equals inside") << QByteArray("4=5") << "4=5";
    QTest::newRow("plain text") << QByteArray("Молоко") << "Молоко";
}

void TestQueryCheckOutput::csvFormulaCells() {
    QFETCH(QByteArray, line);
    QFETCH(QString, cell);
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is missing (tools/setup installs it)");
    const QueryRun run = runQuery({"barcode", "--check", "-", "--csv"}, line + '\n');
    QCOMPARE(run.status, 1);
    const QList<QStringList> rows = readCsv(run.out);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].size(), 7);
    QCOMPARE(rows[1][1], cell);
}

// Good lines carry their number as error lines do.
void TestQueryCheckOutput::jsonLineNumbers() {
    const QueryRun run = runQuery({"barcode", "--json", "--check", "-"}, Input);
    QCOMPARE(run.status, 1);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(QJsonDocument::fromJson(lines[i]).object()["line"].toInt(), i + 1);
}

QTEST_GUILESS_MAIN(TestQueryCheckOutput)
#include "test_query_check_output.moc"
