#include "core/BuildInfo.h"
#include "core/Version.h"

#include <QRegularExpression>
#include <QTest>

class TestVersion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three whole numbers and one blank, then the comment the build gives.
    void format() {
        const QString comment = QString::fromUtf8(buildinfo::VersionComment);
        const QString v = core::version();
        QVERIFY2(v.endsWith(QLatin1Char(' ') + comment), qPrintable(v));
        const QString number = v.left(v.size() - comment.size() - 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$"))
                     .match(number)
                     .hasMatch(),
                 qPrintable(number));
        QCOMPARE(number, QString::fromUtf8(buildinfo::VersionShown));
    }
};

QTEST_GUILESS_MAIN(TestVersion)
#include "test_core_version.moc"
