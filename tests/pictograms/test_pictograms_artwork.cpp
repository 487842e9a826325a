#include "controls/SvgPicture.h"
#include "pictograms/Catalogue.h"
#include "pictograms/Pictures.h"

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
