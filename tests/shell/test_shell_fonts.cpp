// The windows' text as the program sets it up: Tahoma 8.25 pt without smoothing, whole-pixel
// advances, bold with two-pixel stems.
#include "TextSamples.h"
#include "controls/Colors.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"
#include "shell/AppFonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QTest>

namespace {

// Across every row, how many dark runs (stem cross-sections) have each width.
QMap<int, int> stemWidths(const QImage& img) {
    QMap<int, int> widths;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= img.width(); ++x) {
            const bool dark = x < img.width() && qGray(img.pixel(x, y)) < 128;
            if (dark) {
                ++run;
            } else if (run > 0) {
                ++widths[run];
                run = 0;
            }
        }
    }
    return widths;
}

int commonest(const QMap<int, int>& widths) {
    int best = 0;
    for (auto it = widths.begin(); it != widths.end(); ++it)
        if (it.value() > widths.value(best))
            best = it.key();
    return best;
}

} // namespace

class TestShellFonts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        setUpFonts();
        if (QFontInfo(tahomaFont()).family() != QLatin1String("Tahoma"))
            QSKIP("fonts-wine's Tahoma is not installed");
    }

    void boldHasTwoPixelStems() {
        const QImage regular = drawn(tahomaFont(8.25), Sample);
        const QImage bold = drawn(tahomaFont(8.25, true), Sample);
        QCOMPARE(commonest(stemWidths(regular)), 1);
        QCOMPARE(commonest(stemWidths(bold)), 2);
        // Bold reads darker: far more ink for the same words.
        QVERIFY2(ink(bold) > ink(regular) * 13 / 10,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink(bold)).arg(ink(regular))));
    }

    void textIsNotSmoothed() {
        const QImage img = drawn(tahomaFont(8.25), Sample);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int g = qGray(img.pixel(x, y));
                QVERIFY2(g == 0 || g == 255,
                         qPrintable(QStringLiteral("grey %1 at %2, %3").arg(g).arg(x).arg(y)));
            }
    }

    // The button draws its caption on an image of its own, with the same rendering.
    void buttonCaptionIsNotSmoothed() {
        QWidget window;
        window.setFont(tahomaFont(8.25));
        window.resize(200, 40);
        auto* button = new XPButton(&window);
        button->setGeometry(0, 0, 180, 25);
        button->setBackgroundColor(rgbValue(255, 255, 255));
        button->setTextColor(rgbValue(0, 0, 0));
        button->setCaption(QStringLiteral("Настройки страницы"));
        window.show();
        const QImage& s = button->surface();
        int ink = 0;
        for (int y = 1; y < s.height() - 1; ++y)
            for (int x = 1; x < s.width() - 1; ++x) {
                const int g = qGray(s.pixel(x, y));
                QVERIFY2(g == 0 || g == 255, qPrintable(QStringLiteral("grey %1").arg(g)));
                ink += g == 0 ? 1 : 0;
            }
        QVERIFY(ink > 100);
    }

    void advancesAreWholePixels_data() {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }
    void advancesAreWholePixels() {
        QFETCH(bool, bold);
        QCOMPARE(fractionalAdvance(tahomaFont(8.25, bold)), QString());
    }

    void picturesAndPrintoutsKeepSmoothText() {
        // The application font that painting outside the windows starts from.
        QCOMPARE(QApplication::font().styleStrategy(), QFont::PreferDefault);
        QCOMPARE(QApplication::font().hintingPreference(), QFont::PreferDefaultHinting);
    }
};

QTEST_MAIN(TestShellFonts)
#include "test_shell_fonts.moc"
