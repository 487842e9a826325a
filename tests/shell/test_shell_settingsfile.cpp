// The settings file as other programs leave it: something that is no INI is kept aside before
// a fresh file is written, and a file that is a link is written through without a false alarm.
#include "StoreFixture.h"
#include "shell/Settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString App = QStringLiteral("Orvel_Programming");
const QString Section = QStringLiteral("Marquetrix");

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The warnings of the shell's log while it lives.
struct ShellWarnings {
    static QStringList& seen() {
        static QStringList list;
        return list;
    }
    QtMessageHandler previous;
    ShellWarnings() {
        seen().clear();
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type >= QtWarningMsg && QByteArray(context.category) == "marquetrix.shell")
                    seen() << text;
            });
    }
    ~ShellWarnings() { qInstallMessageHandler(previous); }
};

} // namespace

class TestShellSettingsFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        clearStore();
        QFile::remove(settings::settingsFile(App) + ".bad");
    }

    void noIniIsKeptAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QTest::newRow("prose") << QByteArray("Настройки программы\nпоследний раздел: 3\n");
        QTest::newRow("not UTF-8") << QByteArray("[Marquetrix]\nLastMod=\xff\xfe\n");
        QTest::newRow("open section") << QByteArray("[Marquetrix\nLastMod=1\n");
        QTest::newRow("key without a name") << QByteArray("[Marquetrix]\n=1\n");
    }
    void noIniIsKeptAside() {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeStore(bytes));
        ShellWarnings warnings;
        settings::SaveSetting(App, Section, QStringLiteral("LastMod"), QStringLiteral("3"));
        const QString file = settings::settingsFile(App);
        QCOMPARE(readAll(file + ".bad"), bytes);
        QCOMPARE(storedKeys(), QStringList{QStringLiteral("LastMod")});
        QCOMPARE(settings::GetSetting(App, Section, QStringLiteral("LastMod")), "3");
        QCOMPARE(warnings.seen().size(), 1);
        QVERIFY2(warnings.seen()[0].contains(".bad"), qPrintable(warnings.seen()[0]));
    }

    void iniIsKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("comments and blanks")
            << QByteArray("; written by hand\n\n# another comment\n[Marquetrix]\r\nLastMod=1\r\n");
        QTest::newRow("other groups") << QByteArray("[General]\nx=1\n[Other]\ny = два\n");
    }
    void iniIsKept() {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeStore(bytes));
        ShellWarnings warnings;
        settings::SaveSetting(App, Section, QStringLiteral("LastMod"), QStringLiteral("2"));
        QVERIFY(!QFile::exists(settings::settingsFile(App) + ".bad"));
        QCOMPARE(settings::GetSetting(App, Section, QStringLiteral("LastMod")), "2");
        QVERIFY2(warnings.seen().isEmpty(), qPrintable(warnings.seen().join(" | ")));
    }

    // As dotfile managers keep it: the file a link into another folder.
    void linkIsWrittenThrough() {
        QTemporaryDir dots;
        const QString target = dots.filePath("marquetrix.ini");
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        const QString file = settings::settingsFile(App);
        QFile::remove(file);
        QVERIFY(QFile::link(target, file));
        ShellWarnings warnings;
        settings::SaveSetting(App, Section, QStringLiteral("LastMod"), QStringLiteral("4"));
        QVERIFY(QFileInfo(file).isSymLink());
        QVERIFY2(readAll(target).contains("LastMod=4"), readAll(target).constData());
        QVERIFY2(warnings.seen().isEmpty(), qPrintable(warnings.seen().join(" | ")));
        QFile::remove(file);
    }
};

QTEST_MAIN(TestShellSettingsFile)
#include "test_shell_settingsfile.moc"
