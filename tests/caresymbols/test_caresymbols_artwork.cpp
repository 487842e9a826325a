// Our drawings of the care symbols: each one draws, stays inside its picture and differs from
// every other; on screen and on paper they come out at the density asked for.
#include "caresymbols/CareCatalogue.h"
#include "caresymbols/SymbolPictures.h"
#include "support/InkBounds.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace caresymbols;

namespace {

int inkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ++count;
    return count;
}

// Pixels inked in one picture and clear in the other.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((qAlpha(a.pixel(x, y)) > 128) != (qAlpha(b.pixel(x, y)) > 128))
                ++count;
    return count;
}

} // namespace

class TestCaresymbolsArtwork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void symbols_data() {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= int(Catalogue.size()); ++i)
            QTest::newRow(Entry(i).picture) << i;
    }

    // Drawn in a box of the listed width by 32, with enough ink to read at that size.
    void symbols() {
        QFETCH(int, index);
        const CareSymbol& symbol = Entry(index);
        QSvgRenderer renderer(PicturePath(symbol));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, symbol.width, PictureHeight));

        const QPixmap picture = SymbolPixmap(symbol, 1);
        QCOMPARE(picture.size(), QSize(symbol.width, PictureHeight));
        QVERIFY2(inkPixels(picture.toImage()) > 100, "too little drawn to read");

        // Nothing is drawn beyond the picture's edges, where a button would cut it off.
        QImage wide(symbol.width * 3, PictureHeight * 3, QImage::Format_ARGB32_Premultiplied);
        wide.fill(Qt::transparent);
        {
            QPainter painter(&wide);
            renderer.render(&painter,
                            QRectF(symbol.width, PictureHeight, symbol.width, PictureHeight));
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(QRect(symbol.width, PictureHeight, symbol.width, PictureHeight),
                             Qt::transparent);
        }
        QCOMPARE(inkPixels(wide), 0);
    }

    // On a plain and on a double-density screen every symbol stands whole in its picture,
    // clear of the edges, and centred across.
    void wholeAndCentred_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("ratio");
        for (int i = 1; i <= int(Catalogue.size()); ++i)
            for (const double ratio : {1.0, 2.0})
                QTest::addRow("%s at %gx", Entry(i).picture, ratio) << i << ratio;
    }
    void wholeAndCentred() {
        QFETCH(int, index);
        QFETCH(double, ratio);
        const QString problem = inkPlacementProblem(SymbolPixmap(Entry(index), ratio).toImage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The steam symbol shows the very iron of the plain one, raised by three pixels so that
    // its crossed steam stands whole beneath the sole, inside the picture.
    void steamIronIsThePlainIron_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void steamIronIsThePlainIron() {
        QFETCH(double, ratio);
        const QImage plain = SymbolPixmap(Entry(34), ratio).toImage();
        const QImage steam = SymbolPixmap(Entry(39), ratio).toImage();
        // The plain iron's sole is drawn down to y = 25; the steam iron stands 3 higher.
        const int sole = int(25 * ratio);
        const int raised = int(3 * ratio);
        QCOMPARE(steam.copy(0, 0, steam.width(), sole - raised),
                 plain.copy(0, raised, plain.width(), sole - raised));
        QVERIFY(inkPixels(plain.copy(0, sole, plain.width(), plain.height() - sole)) == 0);
        // The steam with its cross: a fair amount of ink between the sole and the edge.
        const int steamInk =
            inkPixels(steam.copy(0, sole - raised, steam.width(), steam.height() - sole + raised));
        QVERIFY2(steamInk >= int(20 * ratio * ratio), qPrintable(QString::number(steamInk)));
    }

    void noTwoAlike() {
        std::vector<QImage> pictures;
        for (const CareSymbol& symbol : Catalogue)
            pictures.push_back(SymbolPixmap(symbol, 1).toImage());
        for (size_t a = 0; a < pictures.size(); ++a)
            for (size_t b = a + 1; b < pictures.size(); ++b) {
                if (pictures[a].size() != pictures[b].size())
                    continue;
                const int differing = differingPixels(pictures[a], pictures[b]);
                QVERIFY2(differing >= 8, qPrintable(QStringLiteral("%1 and %2 look alike")
                                                        .arg(QLatin1String(Catalogue[a].picture),
                                                             QLatin1String(Catalogue[b].picture))));
            }
    }

    // On a scaled screen the picture keeps its size and gains pixels.
    void screenPictureFollowsPixelRatio_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("1") << 1.0 << QSize(45, 32);
        QTest::newRow("1.5") << 1.5 << QSize(68, 48);
        QTest::newRow("2") << 2.0 << QSize(90, 64);
    }
    void screenPictureFollowsPixelRatio() {
        QFETCH(double, ratio);
        QFETCH(QSize, pixels);
        const QPixmap picture = SymbolPixmap(Entry(1), ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(45, 32));
    }

    // For paper: 33 x 32 screen pixels are 0.34 x 0.33 inch.
    void paperPictureFollowsPrinterDensity() {
        const QImage fine = SymbolImage(Entry(28), 1200);
        QCOMPARE(fine.size(), QSize(413, 400));
        QCOMPARE(SymbolImage(Entry(28), 300).size(), QSize(103, 100));
        QVERIFY(inkPixels(fine) > 100 * 12 * 12);
    }
};

QTEST_MAIN(TestCaresymbolsArtwork)
#include "test_caresymbols_artwork.moc"
