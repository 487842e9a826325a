// The care-symbol window on a screen of twice the ordinary density: the symbols are drawn with
// twice the pixels on the buttons and in the detail panel, not enlarged.
#include "caresymbols/CareCatalogue.h"
#include "caresymbols/CareSymbolsWindow.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class TestCaresymbolsHiDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picturesHaveScreenDensity() {
        CareSymbolsWindow form;
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        for (int i = 1; i <= 39; ++i) {
            const auto* button = form.findChild<XPButton*>(QStringLiteral("XPButton1(%1)").arg(i));
            const QPixmap picture = button->picture();
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(picture.size(), QSize(2 * caresymbols::Entry(i).width, 64));
        }
        const QPixmap shown = form.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(90, 64));
    }
};

int main(int argc, char* argv[]) {
    // Everything here runs on a screen of twice the ordinary density.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestCaresymbolsHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_caresymbols_hidpi.moc"
