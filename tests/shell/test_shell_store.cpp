// Settings store, version string, link targets: the shell's logic without windows.
#include "StoreFixture.h"
#include "controls/ShellOpen.h"
#include "core/BuildInfo.h"
#include "core/Version.h"
#include "shell/ErrorReport.h"
#include "shell/Settings.h"

#include <QUrlQuery>
#include <QtTest>

namespace {

const QString App = QStringLiteral("Orvel_Programming");
const QString Section = QStringLiteral("Marquetrix");

} // namespace

class TestShellStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { clearStore(); }

    void storeLivesInPrivateConfig() {
        // CTest gives every test its own XDG_CONFIG_HOME; the store must honour it.
        const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!home.isEmpty());
        QVERIFY(settings::settingsFile(App).startsWith(home));
    }

    void readFindsKeyWhateverItsCase_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << QByteArray() << QStringLiteral("dflt");
        QTest::newRow("other section")
            << QByteArray("[Other]\nLastMod=3\n") << QStringLiteral("dflt");
        QTest::newRow("LastMod") << QByteArray("[Marquetrix]\nLastMod=3\n") << QStringLiteral("3");
        QTest::newRow("lastmod") << QByteArray("[Marquetrix]\nlastmod=2\n") << QStringLiteral("2");
        QTest::newRow("LASTMOD") << QByteArray("[Marquetrix]\nLASTMOD=4\n") << QStringLiteral("4");
        QTest::newRow("other key only")
            << QByteArray("[Marquetrix]\nLastModX=1\n") << QStringLiteral("dflt");
    }
    void readFindsKeyWhateverItsCase() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QVERIFY(writeStore(ini));
        QCOMPARE(
            settings::GetSetting(App, Section, QStringLiteral("Lastmod"), QStringLiteral("dflt")),
            expected);
    }

    void writeReplacesEveryCaseVariant() {
        QVERIFY(writeStore("[Marquetrix]\nlastmod=1\nLASTMOD=2\nOther=x\n"));
        settings::SaveSetting(App, Section, QStringLiteral("LastMod"), QStringLiteral("3"));
        QStringList keys = storedKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("LastMod"), QStringLiteral("Other")}));
        QCOMPARE(settings::GetSetting(App, Section, QStringLiteral("Lastmod")),
                 QStringLiteral("3"));
    }

    void writeThenReadUnderOtherCase() {
        settings::SaveSetting(App, Section, QStringLiteral("LastMod"), QStringLiteral("4"));
        QCOMPARE(settings::GetSetting(App, Section, QStringLiteral("Lastmod")),
                 QStringLiteral("4"));
        QCOMPARE(storedKeys(), QStringList{QStringLiteral("LastMod")});
    }

    void errorReportTexts() {
        const QString address = QString::fromUtf8(buildinfo::SupportEmail);
        QCOMPARE(SupportMailTarget(), "mailto:" + address);
        QCOMPARE(ErrorReportTarget(),
                 "mailto:" + address + "?subject=Ошибка в Orvel Marquetrix " + core::version());
        // The standard form: the address is the path, the subject a query item.
        const QUrl url = shellopen::toUrl(ErrorReportTarget());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), address);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 "Ошибка в Orvel Marquetrix " + core::version());
        QCOMPARE(ErrorReportQuestion(),
                 QStringLiteral(
                     "Данная опция позволяет сообщить автору об ошибке или несоответствии в "
                     "справочниках программы.\r\nПожалуйста, опишите ошибку детально и "
                     "грамотно. Если Вы заинтересованы в оперативном исправлении ошибки, то "
                     "по возможности предоставьте автору правильные данные или ссылки на "
                     "них.\r\n\r\nСейчас будет запущена Ваша почтовая программа. Продолжить?"));
    }

    // The desktop receives the target whole: nothing trimmed or dropped, the blanks and
    // Cyrillic letters only percent-encoded.
    void urlCarriesTargetWhole_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("error report") << ErrorReportTarget();
        QTest::newRow("support mail") << SupportMailTarget();
        QTest::newRow("site") << QString::fromUtf8(buildinfo::SiteUrl);
    }
    void urlCarriesTargetWhole() {
        QFETCH(QString, target);
        const QUrl url = shellopen::toUrl(target);
        QVERIFY(url.isValid());
        QCOMPARE(QUrl::fromPercentEncoding(url.toEncoded()), target);
    }

    void handlerReceivesExactTarget() {
        QStringList opened;
        {
            Seam<bool(const QString&)>::Override desktop(shellopen::seam(), [&](const QString& t) {
                opened << t;
                return false;
            });
            QCOMPARE(shellopen::open(ErrorReportTarget()), false);
        }
        QCOMPARE(opened, QStringList{ErrorReportTarget()});
    }
};

QTEST_GUILESS_MAIN(TestShellStore)
#include "test_shell_store.moc"
