// `marquetrix-query barcode --marking`: a code given on the command line or on standard input,
// one element a line or JSON, and the exit status a script acts on.

#include "QueryProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray GS("\x1d");

// The structure the operator publishes for packaged water: (01) 14 digits, (21) 13 characters
// ended by GS, (93) 4 characters (markirovka.ru, «Состав кода маркировки», упакованная вода).
const QByteArray Water = "0104601234567893"
                         "215AbCdEfGhIjKl" +
                         GS + "93dGVz";

QStringList lines(const QByteArray& out) {
    QStringList l = QString::fromUtf8(out).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

class TestQueryMarking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void standardInputOneCodeALine();
    void json();
    void usage_data();
    void usage();
    void pictures();
};

void TestQueryMarking::text_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("first");    // the first line: what the code is
    QTest::addColumn<QStringList>("rows"); // the element lines, AI and meaning
    QTest::newRow("water, raw with GS")
        << QString::fromLatin1(Water) << 0 << "Код маркировки «Честный знак»"
        << QStringList{"01\tКод товара (GTIN)", "21\tСерийный номер", "93\tКод проверки"};
    QTest::newRow("GS1-128 of a box, bracketed")
        << "(01)04601234567893(10)L42(17)270131" << 0 << "Код GS1 (DataMatrix/QR/GS1-128)"
        << QStringList{"01\tКод товара (GTIN)", "10\tНомер партии", "17\tГоден до"};
    // The element before the fault is shown, then the element at fault.
    QTest::newRow("wrong check digit") << "(10)L42(01)04601234567890" << 1 << "Ошибка в коде GS1"
                                       << QStringList{"10\tНомер партии", "01\tКод товара (GTIN)"};
    QTest::newRow("plain text") << "Привет" << 1 << "Код без данных GS1: в нём текст"
                                << QStringList{};
}

void TestQueryMarking::text() {
    QFETCH(QString, code);
    QFETCH(int, status);
    QFETCH(QString, first);
    QFETCH(QStringList, rows);
    const QueryRun run = runQuery({"barcode", "--marking", code});
    QCOMPARE(run.status, status);
    QVERIFY(run.err.isEmpty());
    const QStringList out = lines(run.out);
    QCOMPARE(out.value(0), first);
    QStringList elementLines;
    for (const QString& line : out) {
        if (line.count(u'\t') == 3)
            elementLines.append(line.section(u'\t', 0, 1));
    }
    QCOMPARE(elementLines, rows);
}

void TestQueryMarking::standardInputOneCodeALine() {
    const QueryRun run = runQuery({"barcode", "--marking", "-"},
                                  Water + "\r\n\n" + "(01)04601234567893(17)270131\n");
    QCOMPARE(run.status, 0);
    const QStringList out = lines(run.out);
    QCOMPARE(out.count(QStringLiteral("Код маркировки «Честный знак»")), 1);
    QCOMPARE(out.count(QStringLiteral("Код GS1 (DataMatrix/QR/GS1-128)")), 1);
    QVERIFY(out.contains(QStringLiteral("17\tГоден до\t270131\t31.01.2027")));
    // A malformed line makes the status 1, the others still answered.
    const QueryRun bad = runQuery({"barcode", "--marking", "-"}, Water + "\n0104601234567890\n");
    QCOMPARE(bad.status, 1);
    QCOMPARE(lines(bad.out).count(QStringLiteral("Ошибка в коде GS1")), 1);
}

void TestQueryMarking::json() {
    const QueryRun run = runQuery({"barcode", "--marking", QString::fromLatin1(Water), "--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(o.value("kind").toString(), QStringLiteral("marking"));
    QCOMPARE(o.value("valid").toBool(), true);
    QCOMPARE(o.value("groups").toArray().first().toString(), QStringLiteral("упакованная вода"));
    const QJsonArray elements = o.value("elements").toArray();
    QCOMPARE(elements.size(), 3);
    QCOMPARE(elements[1].toObject().value("value").toString(), QStringLiteral("5AbCdEfGhIjKl"));
    QVERIFY(elements[0].toObject().value("explained").toString().contains("4601234567893"));

    const QueryRun bad = runQuery({"barcode", "--marking",
                                   "0104601234567893"
                                   "23X",
                                   "--json"});
    QCOMPARE(bad.status, 1);
    const QJsonObject e = QJsonDocument::fromJson(bad.out).object();
    QCOMPARE(e.value("kind").toString(), QStringLiteral("malformed"));
    QCOMPARE(e.value("error").toObject().value("position").toInt(), 17);
    QCOMPARE(e.value("elements").toArray().size(), 1);
}

void TestQueryMarking::usage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("with --type") << QStringList{"barcode", "--marking", "x", "--type", "EAN-13"}
                                 << QByteArray();
    QTest::newRow("with a code besides")
        << QStringList{"barcode", "--marking", "x", "4601234567893"} << QByteArray();
    QTest::newRow("no value") << QStringList{"barcode", "--marking"} << QByteArray();
    QTest::newRow("empty value") << QStringList{"barcode", "--marking", " "} << QByteArray();
    QTest::newRow("empty standard input")
        << QStringList{"barcode", "--marking", "-"} << QByteArray("\n\n");
}

void TestQueryMarking::usage() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    const QueryRun run = runQuery(args, input);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.isEmpty());
}

// --picture reads 2-D codes and GS1-128 too: drawn by zint, an encoder independent of ours.
void TestQueryMarking::pictures() {
    if (QStandardPaths::findExecutable(QStringLiteral("zint")).isEmpty())
        QSKIP("zint is not installed (tools/setup installs it)");
    QTemporaryDir dir;
    const QString box = dir.filePath(QStringLiteral("box.png"));
    const QString pack = dir.filePath(QStringLiteral("pack.png"));
    const QString link = dir.filePath(QStringLiteral("link.png"));
    QCOMPARE(QProcess::execute(QStringLiteral("zint"),
                               {"--barcode=gs1_128", "--quietzones", "--scale=2", "--output=" + box,
                                "--data=[01]04601234567893[10]L42[17]270131"}),
             0);
    QCOMPARE(QProcess::execute(QStringLiteral("zint"),
                               {"--barcode=datamatrix", "--gs1", "--gssep", "--quietzones",
                                "--scale=4", "--output=" + pack,
                                "--data=[01]04601234567893[21]5AbCdEfGhIjKl[93]dGVz"}),
             0);
    QCOMPARE(QProcess::execute(QStringLiteral("zint"),
                               {"--barcode=qrcode", "--quietzones", "--scale=4", "--output=" + link,
                                "--data=https://example.com/"}),
             0);
    const QueryRun run = runQuery({"barcode", "--picture", box, pack});
    QCOMPARE(run.status, 0);
    const QStringList out = lines(run.out);
    QVERIFY(out.contains(box + QStringLiteral("\tКод GS1 (GS1-128)")));
    QVERIFY(out.contains(box + QStringLiteral("\t17\tГоден до\t270131\t31.01.2027")));
    QVERIFY(out.contains(box + QStringLiteral("\t10\tНомер партии\tL42\t")));
    QVERIFY(out.contains(pack + QStringLiteral("\tКод маркировки «Честный знак»")));

    // A QR with a web address: shown, never opened, and no GS1 code.
    const QueryRun web = runQuery({"barcode", "--picture", link, "--json"});
    QCOMPARE(web.status, 1);
    const QJsonObject o = QJsonDocument::fromJson(web.out).object();
    QCOMPARE(o.value("kind").toString(), QStringLiteral("link"));
    QCOMPARE(o.value("text").toString(), QStringLiteral("https://example.com/"));
    QCOMPARE(o.value("file").toString(), link);
}

QTEST_APPLESS_MAIN(TestQueryMarking)
#include "test_query_marking.moc"
