// Reading codes from pictures: our own drawings, spoilt as cameras and scanners spoil them,
// and the pictures that must give nothing.

#include "CodePictures.h"
#include "barcodes/ReadBarCode.h"
#include "pictures/LoadPicture.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace codepictures;
using barcodes::FoundCode;

namespace {

FoundCode found(const QString& type, const QString& digits) {
    return FoundCode{barcodes::TypeNamed(type).value(), digits};
}

// What was read, for a failure's message.
QByteArray describe(const std::optional<FoundCode>& code) {
    return code ? (barcodes::TypeName(code->type) + u' ' + code->digits).toUtf8() : "nothing";
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestBarcodesReading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOwnDrawing_data();
    void readsOwnDrawing();
    void leadingZeroIsUpc();
    void largestOfTwoWins_data();
    void largestOfTwoWins();
    void sameCodeTwice();
    void smallCodeOnLargePhoto();
    void nothingToRead_data();
    void nothingToRead();
    void loadsPictureFormats_data();
    void loadsPictureFormats();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void refusesBadBytes_data();
    void refusesBadBytes();

private:
    QTemporaryDir m_dir;
};

void TestBarcodesReading::readsOwnDrawing_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("spoil");
    const char* const spoils[] = {"as drawn",  "turned 90",     "turned 180", "turned 270",
                                  "tilted 15", "1 px a module", "blurred",    "noise",
                                  "jpeg",      "transparent",   "photo",      "photo tilted"};
    const char* const codes[][2] = {{"EAN-13", "4601234567893"},
                                    {"EAN-13", "9686753099402"},
                                    {"EAN-8", "46012340"},
                                    {"UPC-12", "036000291452"}};
    for (const char* spoil : spoils)
        for (const auto& c : codes)
            QTest::addRow("%s %s %s", c[0], c[1], spoil) << c[0] << c[1] << spoil;
}

void TestBarcodesReading::readsOwnDrawing() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(QString, spoil);
    const QImage plain = drawn(type, code + u' ');
    QImage picture;
    if (spoil == "as drawn")
        picture = plain;
    else if (spoil.startsWith("turned") || spoil.startsWith("tilted"))
        picture = rotated(plain, spoil.section(u' ', 1).toDouble());
    else if (spoil == "1 px a module") // modules start on even pixels: halving keeps them whole
        picture = plain.copy(0, 0, 246, 124)
                      .scaled(123, 62, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else if (spoil == "blurred") // about a third of a module wide, as an unsharp camera gives
        picture = blurred(drawn(type, code, 2), 1);
    else if (spoil == "noise") // grey levels moved by up to 40 of 255 either way
        picture = withNoise(plain, 40);
    else if (spoil == "jpeg")
        picture = jpegRoundTrip(plain, 20);
    else if (spoil == "transparent") { // as web pages serve codes: black on nothing
        picture = QImage(plain.size(), QImage::Format_ARGB32);
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                picture.setPixel(x, y, qGray(plain.pixel(x, y)) < 128 ? qRgba(0, 0, 0, 255) : 0);
    } else if (spoil.startsWith("photo")) {
        // A 6-megapixel photo with the code small on it, read after scaling down.
        picture = photo({3000, 2000});
        placeCode(picture, drawn(type, code, 4), {1900, 700}, 700,
                  spoil.endsWith("tilted") ? 12 : 0);
    }
    QVERIFY(!picture.isNull());
    const auto result = barcodes::ReadBarCode(picture);
    QVERIFY2(result == found(type, code), describe(result).constData());
}

void TestBarcodesReading::leadingZeroIsUpc() {
    // The EAN-13 symbol of 0 and 12 digits is the UPC-A symbol of those digits: the same bars.
    const auto result = barcodes::ReadBarCode(drawn("EAN-13", "0036000291452"));
    QVERIFY2(result == found("UPC-12", "036000291452"), describe(result).constData());
}

void TestBarcodesReading::largestOfTwoWins_data() {
    QTest::addColumn<QString>("largeType");
    QTest::addColumn<QString>("largeCode");
    QTest::addColumn<QString>("smallType");
    QTest::addColumn<QString>("smallCode");
    QTest::addColumn<bool>("largeFirst");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("large above") << "EAN-13"
                                 << "4601234567893"
                                 << "EAN-8"
                                 << "46012340" << true << false;
    QTest::newRow("large below") << "EAN-13"
                                 << "4601234567893"
                                 << "EAN-13"
                                 << "9686753099402" << false << false;
    QTest::newRow("side by side, large right") << "UPC-12"
                                               << "036000291452"
                                               << "EAN-13"
                                               << "4601234567893" << false << true;
    QTest::newRow("side by side, large left") << "EAN-8"
                                              << "01234565"
                                              << "UPC-12"
                                              << "012345678905" << true << true;
}

void TestBarcodesReading::largestOfTwoWins() {
    QFETCH(QString, largeType);
    QFETCH(QString, largeCode);
    QFETCH(QString, smallType);
    QFETCH(QString, smallCode);
    QFETCH(bool, largeFirst);
    QFETCH(bool, sideBySide);
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(235, 230, 220));
    const QPointF first = sideBySide ? QPointF(420, 600) : QPointF(800, 330);
    const QPointF second = sideBySide ? QPointF(1180, 600) : QPointF(800, 870);
    placeCode(picture, drawn(largeType, largeCode, 4), largeFirst ? first : second, 700);
    placeCode(picture, drawn(smallType, smallCode, 4), largeFirst ? second : first, 360);
    const auto result = barcodes::ReadBarCode(picture);
    QVERIFY2(result == found(largeType, largeCode), describe(result).constData());
}

void TestBarcodesReading::sameCodeTwice() {
    // Two packs of one product side by side.
    QImage picture(1600, 900, QImage::Format_RGB32);
    picture.fill(QColor(200, 190, 170));
    const QImage code = drawn("EAN-8", "46012340", 4);
    placeCode(picture, code, {420, 450}, 600, -4);
    placeCode(picture, code, {1180, 450}, 600, 3);
    const auto result = barcodes::ReadBarCode(picture);
    QVERIFY2(result == found("EAN-8", "46012340"), describe(result).constData());
}

void TestBarcodesReading::smallCodeOnLargePhoto() {
    // 12 megapixels with a code of 300 pixels: too fine for the first, shrunk look.
    QImage picture = photo({4000, 3000});
    placeCode(picture, drawn("UPC-12", "036000291452", 4), {2900, 2100}, 300, 8);
    const auto result = barcodes::ReadBarCode(picture);
    QVERIFY2(result == found("UPC-12", "036000291452"), describe(result).constData());
}

void TestBarcodesReading::nothingToRead_data() {
    QTest::addColumn<QImage>("picture");
    QTest::newRow("null") << QImage();
    QImage white(640, 480, QImage::Format_RGB32);
    white.fill(Qt::white);
    QTest::newRow("white") << white;
    QTest::newRow("photo without a code") << photo({2000, 1500});
    QTest::newRow("empty drawing") << barcodes::BlankPicture(2);
    // Bars in the right places but a check digit that does not match.
    QTest::newRow("EAN-13 wrong check digit") << drawn("EAN-13", "4601234567890");
    QTest::newRow("EAN-8 wrong check digit") << drawn("EAN-8", "46012341");
    QTest::newRow("UPC-12 wrong check digit") << drawn("UPC-12", "036000291453");
    // Half of the symbol cut away.
    QTest::newRow("half a code") << drawn("EAN-13", "4601234567893").copy(0, 0, 124, 124);
}

void TestBarcodesReading::nothingToRead() {
    QFETCH(QImage, picture);
    const auto result = barcodes::ReadBarCode(picture);
    QVERIFY2(!result, describe(result).constData());
}

void TestBarcodesReading::loadsPictureFormats_data() {
    QTest::addColumn<QByteArray>("format");
    for (const char* f : {"png", "jpg", "bmp", "ppm", "tiff", "webp"})
        QTest::newRow(f) << QByteArray(f);
}

void TestBarcodesReading::loadsPictureFormats() {
    QFETCH(QByteArray, format);
    if (!QImageWriter::supportedImageFormats().contains(format))
        QSKIP("no image plugin for this format");
    const QByteArray bytes = encoded(drawn("EAN-13", "4601234567893", 2), format, 90);
    // The file's name says nothing: its content decides.
    const QString path = m_dir.filePath("picture-" + format + ".dat");
    writeFile(path, bytes);
    for (const QImage& picture : {pictures::LoadPicture(path), pictures::LoadPicture(bytes)}) {
        QCOMPARE(picture.size(), QSize(494, 248));
        QVERIFY(barcodes::ReadBarCode(picture) == found("EAN-13", "4601234567893"));
    }
}

void TestBarcodesReading::refusesBadFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray png = encoded(drawn("EAN-13", "4601234567893"), "png");
    QTest::newRow("empty file") << "empty.png" << QByteArray();
    QTest::newRow("not a picture") << "notes.png" << QByteArray("Молоко 4601234567893\n");
    QTest::newRow("truncated png") << "cut.png" << png.left(png.size() / 2);
    QTest::newRow("png header only") << "header.png" << png.left(33);
    QByteArray corrupt = png;
    for (int i = 60; i < corrupt.size(); i += 7)
        corrupt[i] = char(~corrupt[i]);
    QTest::newRow("corrupt png") << "corrupt.png" << corrupt;
    QTest::newRow("folder") << "folder" << QByteArray();
    QTest::newRow("missing") << "missing.png" << QByteArray();
    QTest::newRow("huge 10000 x 10000") << "huge.png" << QByteArray();
}

void TestBarcodesReading::refusesBadFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    if (name == "folder") {
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    } else if (name.startsWith("huge")) {
        // A real picture whose only fault is its size: 100 megapixels of one colour.
        QImage huge(10000, 10000, QImage::Format_Mono);
        huge.fill(1);
        QVERIFY(huge.save(path, "PNG"));
    } else if (name != "missing.png") {
        writeFile(path, bytes);
    }
    QVERIFY(pictures::LoadPicture(path).isNull());
}

void TestBarcodesReading::refusesBadBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray jpeg = encoded(drawn("EAN-8", "46012340"), "jpg");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("text") << QByteArray("<html><img src=x></html>");
    QTest::newRow("jpeg header only") << jpeg.left(20);
    // A BMP header promising 10000 x 10000 pixels and holding none.
    QByteArray bmp(54, '\0');
    auto put32 = [&bmp](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54 + 10000u * 30000u);
    put32(10, 54);
    put32(14, 40);
    put32(18, 10000);
    put32(22, 10000);
    bmp[26] = 1;
    bmp[28] = 24;
    QTest::newRow("bmp header promising 10000 x 10000") << bmp;
}

void TestBarcodesReading::refusesBadBytes() {
    QFETCH(QByteArray, bytes);
    QVERIFY(pictures::LoadPicture(bytes).isNull());
}

QTEST_MAIN(TestBarcodesReading)
#include "test_barcodes_reading.moc"
