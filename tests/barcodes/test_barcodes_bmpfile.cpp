#include "barcodes/BmpExport.h"
#include "barcodes/DrawBarCode.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>

using namespace barcodes;
using namespace testfiles;

namespace {

QImage picture() {
    return RenderBarCode({barcodes::BarcodeType::Ean13, QStringLiteral("4601234567893"), true});
}

} // namespace

// Writing the BMP file: the old file is replaced only by a complete new one, through the
// links the user chose.
class TestBarcodesBmpFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void failedWriteOfANewFileLeavesNothing();
    void linksAreFollowedToTheirEnd_data();
    void linksAreFollowedToTheirEnd();
    void linkLoopIsAnError();
    void replacedFileKeepsItsPermissions();
};

void TestBarcodesBmpFile::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the file") << false;
    QTest::newRow("a link to it") << true;
}

// The disk fills part-way through the picture: the 30,000-byte file chosen stays as it was, and
// no partial picture stays beside it.
void TestBarcodesBmpFile::failedWriteKeepsTheOldFile() {
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString old = dir.filePath("old.bmp");
    const QByteArray oldBytes(30000, 'o');
    writeFile(old, oldBytes);
    const QString chosen = throughLink ? dir.filePath("chosen.bmp") : old;
    if (throughLink)
        QVERIFY(QFile::link(old, chosen));
    const QStringList before = entries(dir.path());

    WriteResult result;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        result = writeBmpFile(picture(), chosen);
    }
    QCOMPARE(result.error, EFBIG);
    QCOMPARE(result.description, QStringLiteral("файл слишком велик"));
    QCOMPARE(readAll(old), oldBytes);
    QCOMPARE(QFileInfo(chosen).isSymLink(), throughLink);
    QCOMPARE(entries(dir.path()), before);
}

void TestBarcodesBmpFile::failedWriteOfANewFileLeavesNothing() {
    QTemporaryDir dir;
    WriteResult result;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        result = writeBmpFile(picture(), dir.filePath("new.bmp"));
    }
    QCOMPARE(result.error, EFBIG);
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestBarcodesBmpFile::linksAreFollowedToTheirEnd_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("relative");
    QTest::newRow("existing target") << true << false;
    QTest::newRow("relative links") << true << true;
    QTest::newRow("target not there yet") << false << false;
}

// link -> middle -> target in another folder: the target gets the picture, both links stay.
void TestBarcodesBmpFile::linksAreFollowedToTheirEnd() {
    QFETCH(bool, targetExists);
    QFETCH(bool, relative);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("pictures"));
    const QString target = dir.filePath("pictures/target.bmp");
    if (targetExists)
        writeFile(target, "old");
    const QString middle = dir.filePath("middle.bmp");
    const QString link = dir.filePath("link.bmp");
    QVERIFY(QFile::link(relative ? QStringLiteral("pictures/target.bmp") : target, middle));
    QVERIFY(QFile::link(relative ? QStringLiteral("middle.bmp") : middle, link));

    const WriteResult result = writeBmpFile(picture(), link);
    QVERIFY2(result.ok(), qPrintable(result.description));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(middle).isSymLink());
    const QImage written(target, "BMP");
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             picture().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(entries(dir.filePath("pictures")), QStringList{"target.bmp"});
}

void TestBarcodesBmpFile::linkLoopIsAnError() {
    QTemporaryDir dir;
    QVERIFY(QFile::link(dir.filePath("b.bmp"), dir.filePath("a.bmp")));
    QVERIFY(QFile::link(dir.filePath("a.bmp"), dir.filePath("b.bmp")));
    const WriteResult result = writeBmpFile(picture(), dir.filePath("a.bmp"));
    QCOMPARE(result.error, ELOOP);
    QCOMPARE(entries(dir.path()), (QStringList{"a.bmp", "b.bmp"}));
}

void TestBarcodesBmpFile::replacedFileKeepsItsPermissions() {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.bmp");
    writeFile(path, "old");
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chmod(name.constData(), 0664), 0);
    QVERIFY(writeBmpFile(picture(), path).ok());
    struct stat st;
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0664u);
    QCOMPARE(readAll(path).left(2), QByteArray("BM"));
}

QTEST_MAIN(TestBarcodesBmpFile)
#include "test_barcodes_bmpfile.moc"
