// The reader on the codes of small goods and on phone photos: a UPC-E drawn by zint (an
// independent encoder), alone, with an add-on and on a photo; and small codes on a
// 4032 x 3024 photo, the usual 12-megapixel frame of a phone, which the reader looks at whole.

#include "../barcodes/CodePictures.h"
#include "pictures/ReaderJob.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace codepictures;

namespace {

QString line(const pictures::Answer& answer) {
    return answer.answered ? (QStringList{answer.kind} + answer.words).join(u' ')
                           : QStringLiteral("failed: ") + answer.failure;
}

// The code as zint draws it, as a PNG file's bytes; empty when zint fails.
QByteArray zintPng(const QTemporaryDir& dir, const QString& symbology, const QString& data) {
    const QString out = dir.filePath(QStringLiteral("zint.png"));
    QFile::remove(out);
    QProcess zint;
    zint.start(QStandardPaths::findExecutable(QStringLiteral("zint")),
               {"-b", symbology, "--scale=2", "-d", data, "-o", out});
    if (!zint.waitForFinished(30000) || zint.exitCode() != 0)
        return QByteArray();
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString readBytes(const QByteArray& bytes) {
    return line(
        pictures::ReadPicture(pictures::BarcodeRequest, pictures::PictureSource{{}, bytes}));
}

} // namespace

class TestReaderCodes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void upcEByZint_data();
    void upcEByZint();
    void smallCodeOnPhonePhoto_data();
    void smallCodeOnPhonePhoto();

private:
    QTemporaryDir m_dir;
};

void TestReaderCodes::init() {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
}

void TestReaderCodes::upcEByZint_data() {
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("onPhoto"); // 0: the PNG alone; else its width on a JPEG photo
    QTest::addColumn<QString>("expected");
    // UPCE_CHK makes zint verify the check digit of our example too.
    QTest::newRow("04963406") << "UPCE_CHK"
                              << "04963406" << 0 << "code UPC-E 04963406";
    // EN 797, rule 3 (a): genuine as an EAN-8 too, read as the UPC-E it is.
    QTest::newRow("EN 797 3 (a)") << "UPCE_CHK"
                                  << "01234558" << 0 << "code UPC-E 01234558";
    QTest::newRow("EN 797 3 (c)") << "UPCE_CHK"
                                  << "03456703" << 0 << "code UPC-E 03456703";
    // An add-on of two or five digits beside the code: the main code is read.
    QTest::newRow("add-on 12") << "UPCE_CHK"
                               << "04963406+12" << 0 << "code UPC-E 04963406";
    QTest::newRow("add-on 54321") << "UPCE_CHK"
                                  << "04963406+54321" << 0 << "code UPC-E 04963406";
    // On a photo of a shelf, as JPEG: the reader's own JPEG path.
    QTest::newRow("on a photo") << "UPCE_CHK"
                                << "04963406" << 260 << "code UPC-E 04963406";
}

void TestReaderCodes::upcEByZint() {
    QFETCH(QString, symbology);
    QFETCH(QString, data);
    QFETCH(int, onPhoto);
    QFETCH(QString, expected);
    if (QStandardPaths::findExecutable(QStringLiteral("zint")).isEmpty())
        QSKIP("zint is not installed: no UPC-E is drawn");
    const QByteArray png = zintPng(m_dir, symbology, data);
    QVERIFY2(!png.isEmpty(), "zint drew nothing");
    if (onPhoto == 0) {
        QCOMPARE(readBytes(png), expected);
        return;
    }
    QImage shelf = photo({1600, 1200});
    placeCode(shelf, QImage::fromData(png).convertToFormat(QImage::Format_RGB32), {800, 600},
              onPhoto, 5);
    QCOMPARE(readBytes(encoded(shelf, "JPG", 90)), expected);
}

// Codes small on a phone photo, their narrowest bar two or three pixels wide: at half the
// photo's size a bar is a pixel or less, which the blur of the lens and the noise smear away.
void TestReaderCodes::smallCodeOnPhonePhoto_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("expected");
    // Each was found no more at half the size (the reader before read none of them); all are
    // read as ZXing reads the photo whole.
    QTest::newRow("EAN-13 upright, 260 px")
        << "EAN-13"
        << "4601234567893" << 260 << 0.0 << "code EAN-13 4601234567893";
    QTest::newRow("EAN-13 tilted, 240 px")
        << "EAN-13"
        << "5901234123457" << 240 << 4.0 << "code EAN-13 5901234123457";
    QTest::newRow("EAN-13 tilted back, 300 px")
        << "EAN-13"
        << "4601234567893" << 300 << -3.0 << "code EAN-13 4601234567893";
    QTest::newRow("EAN-8 upright, 200 px") << "EAN-8"
                                           << "46012340" << 200 << 0.0 << "code EAN-8 46012340";
    QTest::newRow("EAN-8 tilted, 180 px") << "EAN-8"
                                          << "46012340" << 180 << -3.0 << "code EAN-8 46012340";
}

void TestReaderCodes::smallCodeOnPhonePhoto() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(int, width);
    QFETCH(double, degrees);
    QFETCH(QString, expected);
    QImage frame = photo({4032, 3024}, 23);
    placeCode(frame, drawn(type, code + u' ', 4), {2600, 1300}, width, degrees);
    QCOMPARE(readBytes(encoded(withNoise(frame, 6, 5), "JPG", 90)), expected);
}

QTEST_MAIN(TestReaderCodes)
#include "test_reader_codes.moc"
