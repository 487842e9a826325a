// The windows' text on a screen of twice the ordinary density: laid out as at the ordinary
// one (whole-pixel advances, so every text keeps its place) and bold still reads bold.
#include "TextSamples.h"
#include "controls/WindowFont.h"
#include "shell/AppFonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

class TestShellFontsDense : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        setUpFonts();
        if (QFontInfo(tahomaFont()).family() != QLatin1String("Tahoma"))
            QSKIP("fonts-wine's Tahoma is not installed");
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void boldReadsBold() {
        const QImage regular = drawn(tahomaFont(8.25), Sample);
        const QImage bold = drawn(tahomaFont(8.25, true), Sample);
        QCOMPARE(regular.devicePixelRatio(), 2.0);
        QVERIFY2(ink(bold) > ink(regular) * 12 / 10,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink(bold)).arg(ink(regular))));
    }

    void advancesAsAtTheOrdinaryDensity_data() {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }
    void advancesAsAtTheOrdinaryDensity() {
        QFETCH(bool, bold);
        QCOMPARE(fractionalAdvance(tahomaFont(8.25, bold)), QString());
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestShellFontsDense test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_fonts_dense.moc"
