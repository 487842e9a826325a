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

// The row whose drawing is the named file.
int rowOf(const char* picture) {
    const QList<Pictogram> all = catalogue();
    for (int r = 1; r <= all.size(); ++r)
        if (all.at(r - 1).picture == QLatin1String(picture))
            return r;
    return 0;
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

    // Marks that were drawn the wrong way round or with a part hidden, or that their rules
    // shape in a way that tells them apart: a few telling pixels of each.
    void marksReadTheRightWay_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QColor clear(Qt::transparent);
        const QColor black(0x1a, 0x1a, 0x1a);
        const QColor white(Qt::white);
        const QColor red(0xd7, 0x19, 0x1c);
        const QColor orange(0xf7, 0x94, 0x1d);
        const auto add = [](const char* picture, const char* what, QPoint at, QColor colour) {
            QTest::addRow("%s: %s", picture, what) << QString::fromLatin1(picture) << at << colour;
        };
        // The radiation trefoil: two blades up, one down.
        add("keep_from_radiation.svg", "gap above the hub", {40, 12}, clear);
        add("keep_from_radiation.svg", "blade below the hub", {40, 40}, black);
        add("keep_from_radiation.svg", "blade up left", {28, 16}, black);
        add("keep_from_radiation.svg", "blade up right", {52, 16}, black);
        // The Green Dot: the light arrow's head, pointing down, and the dark one's, pointing up.
        add("green_dot.svg", "light head", {50, 55}, QColor(0x6f, 0xb8, 0x3a));
        add("green_dot.svg", "dark head", {30, 25}, QColor(0x1e, 0x6b, 0x30));
        // Centre of gravity: the quartered circle alone, no foot beneath it.
        add("centre_of_gravity.svg", "no foot", {40, 74}, clear);
        // EAC: square letters of one colour; the C open on the right, the A barred in the
        // middle and open below.
        add("eac.svg", "E middle bar", {22, 40}, black);
        add("eac.svg", "A crossbar", {40, 40}, black);
        add("eac.svg", "A open below", {40, 49}, clear);
        add("eac.svg", "C open on the right", {74, 40}, clear);
        add("eac.svg", "C bottom", {74, 49}, black);
        // The estimated sign: the ring open below on the right, the bar across its middle.
        add("estimated.svg", "bar", {60, 40}, black);
        add("estimated.svg", "ring at the top", {40, 8}, black);
        add("estimated.svg", "thin above, inside the ring", {40, 13}, clear);
        add("estimated.svg", "ring on the left", {12, 45}, black);
        add("estimated.svg", "open below on the right", {67, 50}, clear);
        // Ukraine: the circle open on the right, the trefoil's top tip in the middle.
        add("ukraine_conformity.svg", "circle on the left", {13, 40}, black);
        add("ukraine_conformity.svg", "open on the right", {73, 40}, clear);
        add("ukraine_conformity.svg", "top tip", {41, 30}, black);
        // GHS: a red frame standing on its corner around a white field.
        add("ghs07_harmful.svg", "red frame", {40, 5}, red);
        add("ghs07_harmful.svg", "outside the corner", {6, 6}, clear);
        add("ghs07_harmful.svg", "white field", {28, 40}, white);
        add("ghs07_harmful.svg", "the stroke of the mark", {40, 30}, black);
        add("ghs07_harmful.svg", "the dot below it", {40, 58}, black);
        add("ghs06_toxic.svg", "eye socket", {34, 30}, white);
        add("ghs08_health.svg", "burst on the chest", {40, 47}, white);
        add("ghs03_oxidising.svg", "the circle's hole", {40, 53}, white);
        // The former European signs: black on an orange square, their letter beneath.
        add("flammable_old.svg", "orange field", {20, 9}, orange);
        add("corrosive_old.svg", "orange field", {20, 9}, orange);
        add("corrosive_old.svg", "its letter below", {35, 68}, black);
        // The loop with the share of recycled material is black, the plain one green.
        add("recycled_content.svg", "black loop", {35, 18}, black);
        add("recycling.svg", "green loop", {35, 18}, QColor(0x2e, 0x8b, 0x57));
        // The hourglass stands on its plates, the sand gathered below.
        add("best_before.svg", "top plate", {40, 9}, black);
        add("best_before.svg", "sand below", {40, 62}, black);
        add("best_before.svg", "empty glass above", {40, 16}, white);
    }
    void marksReadTheRightWay() {
        QFETCH(QString, picture);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const int row = rowOf(qPrintable(picture));
        QVERIFY2(row > 0, qPrintable(picture));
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
