// marquetrix-query barcode --picture: codes read from picture files with the window's reader,
// one line per file; a picture without a code, a file that is no picture and a file that is
// not there.

#include "QueryProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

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
    void usage();

private:
    QString draw(const QStringList& args, const QString& name);
    QString writeFile(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
};

namespace {

const QString NoCode = QStringLiteral("На картинке не найден штрих-код EAN-13, EAN-8 или UPC-12.");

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

// One line per file, in the order given; a picture without a code makes the status 1.
void TestQueryPictures::severalFiles() {
    const QString code = draw({"4601234567893"}, "code.bmp");
    const QString white = writeFile("white.ppm", whitePicture());
    const QString text = writeFile("notes.png", "Молоко 4601234567893\n");
    const QueryRun run = runQuery({"barcode", "--picture", white, code, text});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.out).split(u'\n'),
             (QStringList{white + u'\t' + NoCode,
                          code + "\t4601234567893\tEAN-13\tРоссия (46)\t01234\t56789\tПодлинный",
                          text + u'\t' + NoCode, QString()}));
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
}

void TestQueryPictures::unreadableFiles() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_dir.path()).mkpath("folder"));
    const QString code = draw({"4601234567893"}, "beside.bmp");
    const QString path = m_dir.filePath(name);
    const QueryRun run = runQuery({"barcode", "--picture", path, code});
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             "marquetrix-query: не удаётся открыть «" + path + "»: " + reason + '\n');
    QVERIFY(QString::fromUtf8(run.out).startsWith(code + "\t4601234567893\t"));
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
