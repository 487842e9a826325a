// The picture reader process: what it answers, the pictures made to hurt it, the limits it
// runs under, and what the program makes of a reader that crashes, hangs or talks nonsense.

#include "../barcodes/HostilePictures.h"
#include "barcodes/ReaderCodes.h"
#include "pictures/LoadPicture.h"
#include "pictures/ReaderJob.h"
#include "reader/Limits.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace codepictures;

namespace {

constexpr char Code[] = "code EAN-13 4601234567893";

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
    return f.fileName();
}

QString line(const pictures::Answer& answer) {
    return answer.answered ? (QStringList{answer.kind} + answer.words).join(u' ')
                           : QStringLiteral("failed: ") + answer.failure;
}

// A stand-in reader: a shell script.
QString script(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
    const QString path = writeFile(dir, name, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    return path;
}

bool underAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

} // namespace

class TestReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void answers_data();
    void answers();
    void jpegAnswersAsFullReader_data();
    void jpegAnswersAsFullReader();
    void manyScansAreStopped();
    void limitsAreSet();
    void memoryStaysLow();
    void failuresAreNoAnswer_data();
    void failuresAreNoAnswer();
    void jobEndsOnce();
    void jobCancelled();
    void malformedAnswers_data();
    void malformedAnswers();
    void essentialPngChunks();

private:
    QTemporaryDir m_dir;
};

void TestReader::init() {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
    pictures::SetTimeLimit(0);
}

void TestReader::answers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drawn code") << "code.png" << encoded(drawn("EAN-13", "4601234567893"), "PNG")
                                << Code;
    QTest::newRow("EAN-8 as JPEG")
        << "code.jpg" << encoded(drawn("EAN-8", "46012340", 2), "JPG", 90) << "code EAN-8 46012340";
    QTest::newRow("no code") << "photo.png" << encoded(photo({800, 600}), "PNG") << "none no-code";
    QTest::newRow("text") << "notes.png" << QByteArray("4601234567893\n") << "none unreadable";
    QTest::newRow("nothing") << "empty.png" << QByteArray() << "none unreadable";
    QTest::newRow("svg naming itself")
        << "self.svg" << hostile::svgNaming("self.svg") << "none vector";
    QTest::newRow("svg naming a fifo")
        << "fifo.svg" << hostile::svgNaming(m_dir.filePath("fifo")) << "none vector";
    QTest::newRow("svg naming stdin")
        << "stdin.png" << hostile::svgNaming("/dev/stdin") << "none vector";
    QByteArray svgz;
    {
        // gzip of an SVG: what Qt's SVG reader takes as .svgz.
        QProcess gzip;
        gzip.start("gzip", {"-c"});
        gzip.write(hostile::svgNaming("self.svgz"));
        gzip.closeWriteChannel();
        gzip.waitForFinished();
        svgz = gzip.readAllStandardOutput();
    }
    QTest::newRow("svgz naming itself") << "self.svgz" << svgz << "none vector";
    QTest::newRow("png with a 2 GB text chunk")
        << "text.png" << hostile::pngWithHugeText("EAN-13", "4601234567893") << Code;
    QTest::newRow("8160 x 6120 photo")
        << "photo.jpg" << hostile::largePhotoJpeg("EAN-13", "4601234567893") << Code;
    QImage wide(8200, 6120, QImage::Format_Grayscale8);
    wide.fill(255);
    QTest::newRow("8200 x 6120: above 50 MP")
        << "wide.jpg" << encoded(wide, "JPG", 50) << "none too-large";
}

void TestReader::answers() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    ::mkfifo(QFile::encodeName(m_dir.filePath("fifo")).constData(), 0600);
    const QString file = writeFile(m_dir, name, bytes);
    for (const pictures::PictureSource& source :
         {pictures::PictureSource{file, {}}, pictures::PictureSource{{}, bytes}}) {
        QElapsedTimer clock;
        clock.start();
        const pictures::Answer answer = pictures::ReadPicture(pictures::BarcodeRequest, source);
        qInfo("%s from %s: %lld ms", QTest::currentDataTag(),
              source.path.isEmpty() ? "bytes" : "file", clock.elapsed());
        QCOMPARE(line(answer), expected);
    }
}

// The reader reads barcodes on JPEG photos itself and hands everything else to the full
// reader beside it: both answer alike on every kind of JPEG, from a file or as bytes.
void TestReader::jpegAnswersAsFullReader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QImage shelf = photo({1600, 1200});
    placeCode(shelf, drawn("EAN-13", "4601234567893 ", 4), {900, 500}, 500, 6);
    QTest::newRow("code on a photo") << encoded(shelf, "JPG", 90) << Code;
    QTest::newRow("no code") << encoded(photo({1600, 1200}), "JPG", 90) << "none no-code";
    QTest::newRow("marked as turned right")
        << testpictures::jpegWithMark(shelf, QImageIOHandler::TransformationRotate90) << Code;
    QTest::newRow("marked as mirrored")
        << testpictures::jpegWithMark(shelf, QImageIOHandler::TransformationMirror) << Code;
    // The small code is found first, covered over, then the larger one.
    QImage two = shelf;
    placeCode(two, drawn("EAN-8", "46012340", 4), {350, 900}, 220, -3);
    QTest::newRow("two codes: the larger") << encoded(two, "JPG", 90) << Code;
    QImage grey = shelf.convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("grey JPEG") << encoded(grey, "JPG", 90) << Code;
    const QByteArray whole = encoded(shelf, "JPG", 90);
    QTest::newRow("cut off") << whole.left(whole.size() / 3) << QString();
    QTest::newRow("JPEG start only") << whole.left(3) << "none unreadable";
}

void TestReader::jpegAnswersAsFullReader() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const QString file = writeFile(m_dir, QStringLiteral("photo.jpg"), bytes);
    const QString full = QFileInfo(QStringLiteral(MARQUETRIX_READER))
                             .dir()
                             .filePath(QStringLiteral("marquetrix-reader-full"));
    for (const pictures::PictureSource& source :
         {pictures::PictureSource{file, {}}, pictures::PictureSource{{}, bytes}}) {
        pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
        const QString quick = line(pictures::ReadPicture(pictures::BarcodeRequest, source));
        pictures::SetReaderProgram(full);
        QCOMPARE(quick, line(pictures::ReadPicture(pictures::BarcodeRequest, source)));
        if (!expected.isEmpty())
            QCOMPARE(quick, expected);
    }
}

void TestReader::manyScansAreStopped() {
    // 20,000 scans in 200 KB: minutes of decoding, stopped at the time limit.
    const QByteArray jpeg = hostile::manyScansJpeg();
    QVERIFY(jpeg.size() < 300'000);
    pictures::SetTimeLimit(2000);
    QElapsedTimer clock;
    clock.start();
    const pictures::Answer answer =
        pictures::ReadPicture(pictures::BarcodeRequest, pictures::PictureSource{{}, jpeg});
    QVERIFY2(!answer.answered, qPrintable(line(answer)));
    QVERIFY2(answer.failure.contains("stopped"), qPrintable(answer.failure));
    QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
}

void TestReader::limitsAreSet() {
    // The reader at work on the slow picture, its limits read from outside.
    QProcess process;
    process.start(QStringLiteral(MARQUETRIX_READER), {"barcode", "-"});
    process.write(hostile::manyScansJpeg());
    process.closeWriteChannel();
    QVERIFY(process.waitForStarted());
    QByteArray limits;
    QTest::qWait(300);
    QFile proc(QStringLiteral("/proc/%1/limits").arg(process.processId()));
    QVERIFY(proc.open(QIODevice::ReadOnly));
    limits = proc.readAll();
    process.kill();
    process.waitForFinished();
    const QString seen = QString::fromLatin1(limits).simplified();
    QVERIFY2(seen.contains(QStringLiteral("Max cpu time %1 %2 seconds")
                               .arg(reader::CpuSecondsLimit)
                               .arg(reader::CpuSecondsLimit + 1)),
             limits.constData());
    QVERIFY2(seen.contains("Max core file size 0 0 bytes"), limits.constData());
    if (underAddressSanitizer())
        QSKIP("the address sanitizer's shadow memory rules out an address-space limit");
    QVERIFY2(seen.contains(
                 QStringLiteral("Max address space %1 %1 bytes").arg(reader::AddressSpaceLimit)),
             limits.constData());
}

void TestReader::memoryStaysLow() {
    // Every picture above has been read by a child of this test: none took 1 GB.
    for (const QByteArray& bytes :
         {hostile::pngWithHugeText("EAN-8", "46012340"), hostile::svgNaming("/dev/stdin")})
        pictures::ReadPicture(pictures::BarcodeRequest, pictures::PictureSource{{}, bytes});
    rusage usage{};
    QCOMPARE(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    QVERIFY2(usage.ru_maxrss < 1024 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
    qInfo("largest reader: %ld MB", usage.ru_maxrss / 1024);
}

void TestReader::failuresAreNoAnswer_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("failure");
    QTest::newRow("crash") << QByteArray("kill -SEGV $$") << "crashed";
    QTest::newRow("memory limit") << QByteArray("kill -KILL $$") << "crashed";
    QTest::newRow("failure status") << QByteArray("exit 3") << "status 3";
    QTest::newRow("silence") << QByteArray("exit 0") << "no answer line";
    QTest::newRow("nonsense") << QByteArray("echo whatever") << "unknown";
    QTest::newRow("endless talk") << QByteArray("exec yes") << "too much";
    QTest::newRow("hang") << QByteArray("exec sleep 60") << "stopped";
    QTest::newRow("no such program") << QByteArray() << "could not start";
}

void TestReader::failuresAreNoAnswer() {
    QFETCH(QByteArray, body);
    QFETCH(QString, failure);
    pictures::SetReaderProgram(body.isEmpty() ? m_dir.filePath("missing")
                                              : script(m_dir, QTest::currentDataTag(), body));
    pictures::SetTimeLimit(1500);
    const pictures::PictureSource source{{}, encoded(drawn("EAN-13", "4601234567893"), "PNG")};
    const pictures::Answer answer = pictures::ReadPicture(pictures::BarcodeRequest, source);
    QVERIFY(!answer.answered);
    QVERIFY2(answer.failure.contains(failure), qPrintable(answer.failure));
    // The window's job says the same, once.
    pictures::ReaderJob job;
    QSignalSpy finished(&job, &pictures::ReaderJob::finished);
    job.start(pictures::BarcodeRequest, source);
    QVERIFY(finished.wait(10'000) || finished.size() == 1);
    QCOMPARE(finished.size(), 1);
    const auto jobAnswer = finished[0][0].value<pictures::Answer>();
    QVERIFY(!jobAnswer.answered);
    QVERIFY2(jobAnswer.failure.contains(failure), qPrintable(jobAnswer.failure));
    QVERIFY(!job.isRunning());
}

void TestReader::jobEndsOnce() {
    pictures::ReaderJob job;
    QSignalSpy finished(&job, &pictures::ReaderJob::finished);
    const QString file =
        writeFile(m_dir, "upc.png", encoded(drawn("UPC-12", "036000291452"), "PNG"));
    job.start(pictures::BarcodeRequest, pictures::PictureSource{file, {}});
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(20'000));
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(line(finished[0][0].value<pictures::Answer>()), "code UPC-12 036000291452");
}

void TestReader::jobCancelled() {
    pictures::ReaderJob job;
    QSignalSpy finished(&job, &pictures::ReaderJob::finished);
    job.start(pictures::BarcodeRequest, pictures::PictureSource{{}, hostile::manyScansJpeg()});
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    job.cancel();
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(!job.isRunning());
    QTest::qWait(200);
    QCOMPARE(finished.size(), 0);
}

void TestReader::malformedAnswers_data() {
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("code");
    QTest::newRow("code") << QByteArray("code EAN-8 46012340\n") << true;
    QTest::newRow("no line end") << QByteArray("code EAN-8 46012340") << false;
    QTest::newRow("short digits") << QByteArray("code EAN-13 460123456789\n") << false;
    QTest::newRow("letters") << QByteArray("code EAN-8 4601234x\n") << false;
    QTest::newRow("unknown type") << QByteArray("code QR 46012340\n") << false;
    QTest::newRow("extra word") << QByteArray("code EAN-8 46012340 more\n") << false;
    QTest::newRow("none") << QByteArray("none no-code\n") << false;
}

void TestReader::malformedAnswers() {
    QFETCH(QByteArray, output);
    QFETCH(bool, code);
    QCOMPARE(barcodes::CodeFrom(pictures::ParseAnswer(output)).has_value(), code);
}

void TestReader::essentialPngChunks() {
    const QByteArray png = encoded(drawn("EAN-8", "46012340"), "PNG");
    const QByteArray hostile = hostile::pngWithHugeText("EAN-8", "46012340");
    // The extras go, the picture stays whole; a lying chunk ends the file where it starts.
    const QByteArray kept = pictures::EssentialPngChunks(hostile);
    QVERIFY(!kept.contains("tEXt"));
    QVERIFY(kept.endsWith(QByteArray("IEND\xae\x42\x60\x82")));
    QCOMPARE(QImage::fromData(kept), QImage::fromData(png));
    QByteArray withText = png;
    withText.insert(33, QByteArray("\0\0\0\x05tEXtab\0cd\x12\x34\x56\x78", 17));
    QCOMPARE(pictures::EssentialPngChunks(withText), pictures::EssentialPngChunks(png));
    const QByteArray notPng("GIF89a....");
    QCOMPARE(pictures::EssentialPngChunks(notPng), notPng);
}

QTEST_MAIN(TestReader)
#include "test_reader.moc"
