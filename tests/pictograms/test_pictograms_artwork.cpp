#include "controls/SvgPicture.h"
#include "pictograms/Catalogue.h"
#include "pictograms/Pictures.h"
#include "support/InkBounds.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace pictograms;

namespace {

const QSize Size(80, 80);

int paintedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// Pixels whose colour differs by more than a rounding step in some channel.
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 ||
                 qAbs(qBlue(p) - qBlue(q)) > 8 || qAbs(qAlpha(p) - qAlpha(q)) > 8;
        }
    return n;
}

} // namespace

class TestPictogramsArtwork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyRowHasItsDrawing_data() {
        QTest::addColumn<int>("row");
        for (int r = 1; r <= RowCount; ++r)
            QTest::addRow("%d", r) << r;
    }
    void everyRowHasItsDrawing() {
        QFETCH(int, row);
        QSvgRenderer renderer(PicturePath(row));
        QVERIFY2(renderer.isValid(), qPrintable(PicturePath(row)));
        QCOMPARE(renderer.defaultSize(), Size);
        // A mark covers a fair part of its square, not a speck.
        const int painted = paintedPixels(svgImage(PicturePath(row), Size));
        QVERIFY2(painted > 80 * 80 / 8, qPrintable(QString::number(painted)));
    }

    // On a plain and on a double-density screen every mark stands whole in its square, clear
    // of the edges, and centred across.
    void everyDrawingWholeAndCentred_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("ratio");
        for (int r = 1; r <= RowCount; ++r)
            for (const double ratio : {1.0, 2.0})
                QTest::addRow("%d at %gx", r, ratio) << r << ratio;
    }
    void everyDrawingWholeAndCentred() {
        QFETCH(int, row);
        QFETCH(double, ratio);
        const QString problem = inkPlacementProblem(svgImage(PicturePath(row), Size, ratio));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The check itself, on squares drawn to fail it in each way.
    void placementCheckFindsFaults_data() {
        QTest::addColumn<QRectF>("ink");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("problem");
        QTest::newRow("centred") << QRectF(10, 10, 60, 60) << 1.0 << QString();
        QTest::newRow("two off") << QRectF(12, 10, 60, 60) << 1.0 << QString();
        QTest::newRow("three off") << QRectF(13, 10, 60, 60) << 1.0 << QStringLiteral("3 px right");
        QTest::newRow("left") << QRectF(7, 10, 60, 60) << 1.0 << QStringLiteral("3 px left");
        QTest::newRow("top edge") << QRectF(10, 0, 60, 60) << 1.0 << QStringLiteral("edge");
        QTest::newRow("half a pixel at 2x")
            << QRectF(10, 10, 60, 69.5) << 2.0 << QStringLiteral("edge");
        QTest::newRow("one pixel at 2x") << QRectF(10, 10, 60, 69) << 2.0 << QString();
    }
    void placementCheckFindsFaults() {
        QFETCH(QRectF, ink);
        QFETCH(double, ratio);
        QFETCH(QString, problem);
        QImage image(Size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(ink, Qt::black);
        const QString found = inkPlacementProblem(image);
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    // Marks that were drawn the wrong way round or with a part hidden: a few telling pixels.
    void marksReadTheRightWay_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QColor clear(Qt::transparent);
        const QColor black(0x1a, 0x1a, 0x1a);
        // The radiation trefoil: two blades up, one down.
        QTest::newRow("42 gap above the hub") << 42 << QPoint(40, 12) << clear;
        QTest::newRow("42 blade below the hub") << 42 << QPoint(40, 40) << black;
        QTest::newRow("42 blade up left") << 42 << QPoint(28, 16) << black;
        QTest::newRow("42 blade up right") << 42 << QPoint(52, 16) << black;
        // The Green Dot: the light arrow's head, pointing down, and the dark one's, pointing up.
        QTest::newRow("21 light head") << 21 << QPoint(50, 55) << QColor(0x6f, 0xb8, 0x3a);
        QTest::newRow("21 dark head") << 21 << QPoint(30, 25) << QColor(0x1e, 0x6b, 0x30);
        // Centre of gravity: the quartered circle alone, no foot beneath it.
        QTest::newRow("43 no foot") << 43 << QPoint(40, 74) << clear;
    }
    void marksReadTheRightWay() {
        QFETCH(int, row);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const QColor found = svgImage(PicturePath(row), Size).pixelColor(at);
        if (colour.alpha() == 0)
            QCOMPARE(found.alpha(), 0);
        else
            QCOMPARE(found.name(QColor::HexArgb), colour.name(QColor::HexArgb));
    }

    void noTwoAlike() {
        std::vector<QImage> images;
        for (int r = 1; r <= RowCount; ++r)
            images.push_back(svgImage(PicturePath(r), Size));
        for (int a = 0; a < RowCount; ++a)
            for (int b = a + 1; b < RowCount; ++b) {
                const int differ = differingPixels(images[size_t(a)], images[size_t(b)]);
                QVERIFY2(differ > 80 * 80 / 20,
                         qPrintable(QStringLiteral("rows %1 and %2").arg(a + 1).arg(b + 1)));
            }
    }
};

QTEST_MAIN(TestPictogramsArtwork)
#include "test_pictograms_artwork.moc"
