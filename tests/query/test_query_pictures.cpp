// marquetrix-query barcode --picture: codes read from picture files with the window's reader,
// one line per file; a picture without a code, a file that is no picture and a file that is
// not there.

#include "QueryProcess.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestQueryPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void drawnCodes_data();
    void drawnCodes();
    void severalFiles();
    void json();
    void unreadableFiles_data();
    void unreadableFiles();
    void readingProblems_data();
    void readingProblems();
    void standardInput();
    void nameWithLineEnd();
    void readersLog_data();
    void readersLog();
    void usage();

private:
    QString draw(const QStringList& args, const QString& name);
    QString writeFile(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
};

namespace {

const QString NoCode =
    QStringLiteral("На картинке не найден штрих-код EAN-13, EAN-8, UPC-12 или UPC-E.");
const QString NotAPicture =
    QStringLiteral("Картинку не удалось прочитать: это не картинка, или файл повреждён.");

// The CRC of PNG chunks (ISO 3309, as the PNG specification gives it).
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A white picture in the plain PPM format, which Qt reads without a plugin.
QByteArray whitePicture() {
    return QByteArray("P6\n64 48\n255\n") + QByteArray(64 * 48 * 3, char(255));
}

} // namespace

// Pictures drawn by the program's own --bmp, as the window draws and exports them.
QString TestQueryPictures::draw(const QStringList& args, const QString& name) {
    const QString path = m_dir.filePath(name);
    const QueryRun run = runQuery(QStringList{"barcode"} + args + QStringList{"--bmp", path});
    if (run.status != 0 || !QFile::exists(path))
        qWarning() << "drawing failed:" << run.err;
    return path;
}

QString TestQueryPictures::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning() << "cannot write" << file.fileName();
    return file.fileName();
}

void TestQueryPictures::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TestQueryPictures::drawnCodes_data() {
    QTest::addColumn<QStringList>("drawArgs");
    QTest::addColumn<QString>("result");

    QTest::newRow("EAN-13") << QStringList{"4601234567893"}
                            << "4601234567893\tEAN-13\tРоссия (46)\t01234\t56789\tПодлинный";
    QTest::newRow("EAN-8") << QStringList{"46012340"}
                           << "46012340\tEAN-8\tРоссия (46)\t012\t34\tПодлинный";
    QTest::newRow("UPC-12")
        << QStringList{"036000291452"}
        << "036000291452\tUPC-12\tНе поддерживается\tНе поддерживается\t29145\tПодлинный";
    QTest::newRow("composed") << QStringList{"--make", "Россия", "46", "12345", "67890"}
                              << "4612345678903\tEAN-13\tРоссия (46)\t12345\t67890\tПодлинный";
}

void TestQueryPictures::drawnCodes() {
    QFETCH(QStringList, drawArgs);
    QFETCH(QString, result);
    const QString path = draw(drawArgs, QString::fromLatin1(QTest::currentDataTag()) + ".bmp");
    const QueryRun run = runQuery({"barcode", "--picture", path});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.out), path + u'\t' + result + u'\n');
    QCOMPARE(run.status, 0);
}

// One line per file, in the order given; a picture without a code makes the status 1, a file
// that is no picture is said so on standard error, and makes it 2.
void TestQueryPictures::severalFiles() {
    const QString code = draw({"4601234567893"}, "code.bmp");
    const QString white = writeFile("white.ppm", whitePicture());
    const QString text = writeFile("notes.png", "Молоко 4601234567893\n");
    const QueryRun run = runQuery({"barcode", "--picture", white, code, text});
    QCOMPARE(QString::fromUtf8(run.err), "marquetrix-query: «" + text + "»: " + NotAPicture + '\n');
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.out).split(u'\n'),
             (QStringList{white + u'\t' + NoCode,
                          code + "\t4601234567893\tEAN-13\tРоссия (46)\t01234\t56789\tПодлинный",
                          QString()}));
    const QueryRun found = runQuery({"barcode", "--picture", white, code});
    QCOMPARE(found.err, QByteArray());
    QCOMPARE(found.status, 1);
}

void TestQueryPictures::json() {
    const QString code = draw({"46012340"}, "json.bmp");
    const QString white = writeFile("json.ppm", whitePicture());
    const QueryRun run = runQuery({"barcode", "--json", "--licence", "--picture", code, white});
    QCOMPARE(run.status, 1);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(QJsonDocument::fromJson(lines[0]).object(),
             (QJsonObject{{"file", code},
                          {"valid", true},
                          {"code", "46012340"},
                          {"type", "EAN-8"},
                          {"country", "Россия (46) (изготовлен по лицензии)"},
                          {"maker", "012"},
                          {"product", "34"},
                          {"verdict", "Подлинный"},
                          {"genuine", true}}));
    QCOMPARE(QJsonDocument::fromJson(lines[1]).object(),
             (QJsonObject{{"file", white}, {"valid", false}, {"message", NoCode}}));
}

// Said in Russian on standard error; the other files are still read, and the status is 2.
void TestQueryPictures::unreadableFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.png"
                             << "файл не найден";
    QTest::newRow("folder") << "folder"
                            << "это папка";
    QTest::newRow("in a missing folder") << "nowhere/code.png"
                                         << "файл не найден";
    // Opened without waiting: a named pipe nobody writes to keeps nothing waiting.
    QTest::newRow("named pipe") << "fifo"
                                << "это не обычный файл, а канал, устройство или сокет";
    QTest::newRow("device") << "/dev/zero"
                            << "это не обычный файл, а канал, устройство или сокет";
}

void TestQueryPictures::unreadableFiles() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_dir.path()).mkpath("folder"));
    ::mkfifo(QFile::encodeName(m_dir.filePath("fifo")).constData(), 0600);
    const QString code = draw({"4601234567893"}, "beside.bmp");
    const QString path = name.startsWith(u'/') ? name : m_dir.filePath(name);
    const QueryRun run = runQuery({"barcode", "--picture", path, code});
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             "marquetrix-query: не удаётся открыть «" + path + "»: " + reason + '\n');
    QVERIFY(QString::fromUtf8(run.out).startsWith(code + "\t4601234567893\t"));
}

// A picture that cannot be looked at is said so, in the window's words, with status 2.
void TestQueryPictures::readingProblems_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no picture") << QByteArray("Молоко 4601234567893\n") << NotAPicture;
    // A PNG whose header claims 60000 x 60000: refused before decoding.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::white);
    QByteArray huge;
    {
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        one.save(&buffer, "PNG");
    }
    for (int at : {16, 20}) {
        huge[at] = 0;
        huge[at + 1] = 0;
        huge[at + 2] = char(60000 >> 8);
        huge[at + 3] = char(60000 & 0xFF);
    }
    const quint32 crc = crc32(huge.mid(12, 17));
    for (int k = 0; k < 4; ++k)
        huge[29 + k] = char(crc >> (24 - 8 * k));
    QTest::newRow("60000 x 60000")
        << huge << "Картинка слишком велика: читаются картинки до 50 мегапикселей и 200 МБ.";
    QTest::newRow("SVG")
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                      "<rect width=\"10\" height=\"10\"/></svg>")
        << "Это векторный рисунок (SVG): читаются только растровые картинки и фотографии.";
}

void TestQueryPictures::readingProblems() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QString path = writeFile(QStringLiteral("problem.") + QTest::currentDataTag(), bytes);
    const QString code = draw({"4601234567893"}, "after.bmp");
    const QueryRun run = runQuery({"barcode", "--picture", path, code});
    QCOMPARE(QString::fromUtf8(run.err), "marquetrix-query: «" + path + "»: " + problem + '\n');
    QCOMPARE(run.status, 2);
    QVERIFY(QString::fromUtf8(run.out).startsWith(code + "\t4601234567893\t"));
}

// "-" is standard input, as the reader takes it, even with a file of that name at hand.
void TestQueryPictures::standardInput() {
    const QString code = draw({"4601234567893"}, "input.bmp");
    QFile picture(code);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    writeFile(QStringLiteral("-"), whitePicture());
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.setWorkingDirectory(m_dir.path());
    p.setStandardInputFile(code);
    p.start(QStringLiteral(MARQUETRIX_QUERY), {"barcode", "--picture", "-"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.readAllStandardError(), QByteArray());
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
             "-\t4601234567893\tEAN-13\tРоссия (46)\t01234\t56789\tПодлинный\n");
    QCOMPARE(p.exitCode(), 0);
}

// The line of a file whose name holds a line end stays one line.
void TestQueryPictures::nameWithLineEnd() {
    const QString path = draw({"4601234567893"}, "two\nlines.bmp");
    const QueryRun run = runQuery({"barcode", "--picture", path});
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out),
             m_dir.path() + "/two\\nlines.bmp\t4601234567893\tEAN-13\tРоссия (46)\t01234\t"
                            "56789\tПодлинный\n");
    const QueryRun json = runQuery({"barcode", "--json", "--picture", path});
    QCOMPARE(QJsonDocument::fromJson(json.out).object().value("file").toString(), path);
}

// libpng's complaint about a cut-off picture is the reader's log: shown with --verbose only.
void TestQueryPictures::readersLog_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("told");
    QTest::newRow("by default") << QStringList() << false;
    QTest::newRow("--verbose") << QStringList{"--verbose"} << true;
}

void TestQueryPictures::readersLog() {
    QFETCH(QStringList, options);
    QFETCH(bool, told);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    const QString cut = writeFile(QStringLiteral("cut.png"), png.left(png.size() / 2));
    const QueryRun run = runQuery(QStringList{"barcode"} + options + QStringList{"--picture", cut});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("library: libpng") == told, run.err.constData());
    QVERIFY2(QString::fromUtf8(run.err).endsWith("»: " + NotAPicture + '\n'), run.err.constData());
}

void TestQueryPictures::usage() {
    const QueryRun none = runQuery({"barcode", "--picture"});
    QCOMPARE(none.status, 2);
    QVERIFY(QString::fromUtf8(none.err).startsWith(
        "marquetrix-query: «--picture» ждёт хотя бы один файл\n"));
    const QueryRun typed = runQuery({"barcode", "--picture", "--type", "EAN-8", "x.png"});
    QCOMPARE(typed.status, 2);
    QCOMPARE(typed.out, QByteArray());
}

QTEST_GUILESS_MAIN(TestQueryPictures)
#include "test_query_pictures.moc"
