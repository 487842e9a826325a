// The command line with its standard streams broken: output to a full disk or a closed
// stream stops at the first failed write with a Russian message and status 2; a closed
// standard input is said to be closed.

#include "QueryProcess.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// The program run by the shell, so that its streams can be redirected and closed.
QueryRun runShell(const QString& command) {
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(QStringLiteral("sh"),
            {QStringLiteral("-c"), command, QStringLiteral(MARQUETRIX_QUERY)});
    QueryRun run;
    if (!p.waitForStarted(30000) || !p.waitForFinished(120000))
        return run;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

} // namespace

class TestQueryStreams : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullDiskStops_data();
    void fullDiskStops();
    void endlessInputToFullDiskStops();
    void closedOutput_data();
    void closedOutput();
    void closedInput();
};

void TestQueryStreams::fullDiskStops_data() {
    QTest::addColumn<QString>("arguments");
    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
    QTest::newRow("additive") << "additive E160b";
    QTest::newRow("phone") << "phone city москва";
    QTest::newRow("check, json") << "barcode --check - --json";
}

void TestQueryStreams::fullDiskStops() {
    QFETCH(QString, arguments);
    const QueryRun run =
        runShell("printf '4601234567893\\n' | \"$0\" " + arguments + " >/dev/full");
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("marquetrix-query: результаты не записаны: нет места на диске\n"));
}

// An endless input whose results cannot be written: the run ends at the first failed write.
void TestQueryStreams::endlessInputToFullDiskStops() {
    QElapsedTimer clock;
    clock.start();
    const QueryRun run = runShell("yes 4601234567893 | \"$0\" barcode --check - >/dev/full");
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("нет места на диске"), run.err.constData());
    qInfo("stopped after %lld ms", clock.elapsed());
}

void TestQueryStreams::closedOutput_data() {
    QTest::addColumn<QString>("arguments");
    QTest::newRow("--version") << "--version";
    QTest::newRow("barcode") << "barcode 4601234567893";
}

void TestQueryStreams::closedOutput() {
    QFETCH(QString, arguments);
    const QueryRun run = runShell("\"$0\" " + arguments + " >&-");
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("marquetrix-query: результаты не записаны: поток закрыт\n"));
}

void TestQueryStreams::closedInput() {
    const QueryRun run = runShell("\"$0\" barcode --check - <&-");
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(
        QString::fromUtf8(run.err),
        QStringLiteral("marquetrix-query: не удаётся прочитать стандартный ввод: он закрыт\n"));
}

QTEST_MAIN(TestQueryStreams)
#include "test_query_streams.moc"
