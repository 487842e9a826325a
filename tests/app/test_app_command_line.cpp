// marquetrix --help and --version answer where no display is: over SSH, in a package build.

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class TestAppCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void usageErrors_data();
    void usageErrors();
};

namespace {

struct Run {
    QString out;
    QString err;
    int status = -1;
};

// No display and no platform chosen: QApplication would abort here.
Run runApp(const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MARQUETRIX_APP), args);
    Run run;
    if (!p.waitForFinished(60000))
        return run;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

const QString Usage = QStringLiteral("Использование:\n  marquetrix [ПАРАМЕТРЫ]\n");
const QString Version = QStringLiteral("marquetrix 1.3.18\n");

} // namespace

void TestAppCommandLine::answers_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("start");

    QTest::newRow("--help") << QStringList{"--help"} << Usage;
    QTest::newRow("-h") << QStringList{"-h"} << Usage;
    QTest::newRow("--version") << QStringList{"--version"} << Version;
    QTest::newRow("-v") << QStringList{"-v"} << Version;
    // Qt's own options are left for QApplication, and do not hide ours.
    QTest::newRow("-platform before --version")
        << QStringList{"-platform", "offscreen", "--version"} << Version;
    QTest::newRow("-style= and -reverse before --help")
        << QStringList{"-style=fusion", "-reverse", "--help"} << Usage;
}

void TestAppCommandLine::answers() {
    QFETCH(QStringList, args);
    QFETCH(QString, start);
    const Run run = runApp(args);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(start), qPrintable(run.out));
    if (start == Version)
        QCOMPARE(run.out, Version);
    else
        QVERIFY(run.out.contains(QStringLiteral("  -v, --version ")));
}

void TestAppCommandLine::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown long option")
        << QStringList{"--jsn"} << QStringLiteral("неизвестный параметр «--jsn»");
    QTest::newRow("unknown short option")
        << QStringList{"-x", "--help"} << QStringLiteral("неизвестный параметр «-x»");
    QTest::newRow("argument") << QStringList{"E100"} << QStringLiteral("лишний аргумент «E100»");
    QTest::newRow("missing value")
        << QStringList{"-platform"} << QStringLiteral("параметру «-platform» нужно значение");
    QTest::newRow("value of a flag")
        << QStringList{"--version=2"} << QStringLiteral("параметру «--version» не нужно значение");
}

void TestAppCommandLine::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run run = runApp(args);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, "marquetrix: " + message + "\nсправка: marquetrix --help\n");
}

QTEST_GUILESS_MAIN(TestAppCommandLine)
#include "test_app_command_line.moc"
