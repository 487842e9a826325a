// JPEG photos are opened for reading as grey straight from the decoder: the same picture as
// Qt's decoding in colour turned grey, in every orientation the photo's mark can ask for, and
// the general way for files that do not decode cleanly.

#include "CodePictures.h"
#include "barcodes/ReadBarCode.h"
#include "pictures/LoadPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

using namespace codepictures;

namespace {

// The picture as Qt decodes it, turned by its orientation mark: what loading gave before.
QImage qtDecoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

// Brightness as JPEG stores it, and as reading took it from colour pictures before.
int lumaOf(QRgb c) {
    return (306 * qRed(c) + 601 * qGreen(c) + 117 * qBlue(c) + 512) >> 10;
}

// The largest difference of brightness, ignoring a few pixels on sharp edges.
int greyDifference(const QImage& grey, const QImage& colour) {
    const QImage rgb = colour.convertToFormat(QImage::Format_RGB32);
    std::vector<int> differences;
    for (int y = 0; y < grey.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            differences.push_back(std::abs(grey.constScanLine(y)[x] - lumaOf(line[x])));
    }
    std::sort(differences.begin(), differences.end());
    return differences[differences.size() * 999 / 1000];
}

} // namespace

class TestBarcodesGreyJpeg : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void greyAsQtDecodes_data();
    void greyAsQtDecodes();
    void cutOffAsQtDecodes();
    void codeOnPhotoRead_data();
    void codeOnPhotoRead();
    void tooLargeRefused();
};

void TestBarcodesGreyJpeg::greyAsQtDecodes_data() {
    QTest::addColumn<int>("mark");
    using T = QImageIOHandler;
    const std::pair<const char*, QImageIOHandler::Transformations> marks[] = {
        {"upright", T::TransformationNone},
        {"mirrored", T::TransformationMirror},
        {"upside down", T::TransformationRotate180},
        {"flipped", T::TransformationFlip},
        {"flipped and turned", T::TransformationFlipAndRotate90},
        {"turned right", T::TransformationRotate90},
        {"mirrored and turned", T::TransformationMirrorAndRotate90},
        {"turned left", T::TransformationRotate270}};
    for (const auto& [name, mark] : marks)
        QTest::newRow(name) << int(mark);
}

void TestBarcodesGreyJpeg::greyAsQtDecodes() {
    QFETCH(int, mark);
    // Not square and not alike under any turn: a wrong turn changes the size or the pixels.
    QImage picture = photo({320, 200});
    QPainter(&picture).fillRect(0, 0, 80, 40, Qt::black);
    const QByteArray bytes =
        testpictures::jpegWithMark(picture, QImageIOHandler::Transformations(mark));
    const QImage expected = qtDecoded(bytes);
    const QImage grey = pictures::LoadPicture(bytes);
    QCOMPARE(grey.format(), QImage::Format_Grayscale8);
    QCOMPARE(grey.size(), expected.size());
    // The two decoders round their colour planes a little differently.
    QVERIFY2(greyDifference(grey, expected) <= 6,
             qPrintable(QString::number(greyDifference(grey, expected))));
}

// A file cut short is left to Qt's decoder, which decides what it gives.
void TestBarcodesGreyJpeg::cutOffAsQtDecodes() {
    const QByteArray whole = encoded(photo({320, 200}), "JPG", 90);
    const QByteArray cut = whole.left(whole.size() * 2 / 3);
    const QImage expected = qtDecoded(cut);
    const QImage loaded = pictures::LoadPicture(cut);
    QCOMPARE(loaded.isNull(), expected.isNull());
    QCOMPARE(loaded.format(), expected.format());
    QCOMPARE(loaded.size(), expected.size());
}

// A photo up to 16 megapixels is opened whole; a 24-megapixel one at half its size, which
// still gives its code, large or small on it (the reader's tests read a 50-megapixel one).
void TestBarcodesGreyJpeg::codeOnPhotoRead_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("codeWidth");
    QTest::addColumn<QSize>("opened");
    QTest::newRow("24 MP, code across a quarter") << QSize(6000, 4000) << 1500 << QSize(3000, 2000);
    QTest::newRow("24 MP, code across a twelfth") << QSize(6000, 4000) << 500 << QSize(3000, 2000);
    QTest::newRow("12 MP, opened whole") << QSize(4000, 3000) << 300 << QSize(4000, 3000);
    // A phone's usual photo, just over 12 megapixels, and others up to 16: whole.
    QTest::newRow("4032 x 3024, opened whole") << QSize(4032, 3024) << 300 << QSize(4032, 3024);
    QTest::newRow("16 MP, opened whole") << QSize(4608, 3456) << 400 << QSize(4608, 3456);
    QTest::newRow("20 MP, opened at half") << QSize(5184, 3888) << 1000 << QSize(2592, 1944);
}

void TestBarcodesGreyJpeg::codeOnPhotoRead() {
    QFETCH(QSize, size);
    QFETCH(int, codeWidth);
    QFETCH(QSize, opened);
    QImage picture = photo(size);
    placeCode(picture, drawn("EAN-13", "4601234567893 ", 4),
              {size.width() * 0.55, size.height() * 0.45}, codeWidth, 6);
    const QImage loaded = pictures::LoadPicture(encoded(picture, "JPG", 90));
    QCOMPARE(loaded.format(), QImage::Format_Grayscale8);
    QCOMPARE(loaded.size(), opened);
    const auto code = barcodes::ReadBarCode(loaded);
    QVERIFY(code);
    QCOMPARE(code->digits, QStringLiteral("4601234567893"));
}

// The header's size is judged before anything is decoded.
void TestBarcodesGreyJpeg::tooLargeRefused() {
    QImage wide(8200, 6120, QImage::Format_Grayscale8);
    wide.fill(255);
    pictures::PictureProblem problem = pictures::PictureProblem::None;
    QVERIFY(pictures::LoadPicture(encoded(wide, "JPG", 50), &problem).isNull());
    QCOMPARE(problem, pictures::PictureProblem::TooLarge);
}

QTEST_MAIN(TestBarcodesGreyJpeg)
#include "test_barcodes_greyjpeg.moc"
