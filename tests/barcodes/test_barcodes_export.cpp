#include "BarcodesFixture.h"
#include "barcodes/BarcodePicture.h"
#include "barcodes/BmpExport.h"
#include "barcodes/DrawBarCode.h"
#include "core/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

class TestBarcodesExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogRequest_data();
    void dialogRequest();
    void cancelWritesNothing();
    void savedFileIsBmpOfThePicture_data();
    void savedFileIsBmpOfThePicture();
    void saveStartsOnClick();
    void replacesExistingFile();
    void unwritablePathShowsError_data();
    void unwritablePathShowsError();
    void linkChosenByUserIsWrittenThrough();
};

void TestBarcodesExport::dialogRequest_data() {
    QTest::addColumn<bool>("generationPage");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("decoding") << false << "4601234567893.bmp";
    QTest::newRow("generation") << true << "2012345678903.bmp";
}

void TestBarcodesExport::dialogRequest() {
    QFETCH(bool, generationPage);
    QFETCH(QString, proposed);
    BarcodesFixture f;
    if (generationPage) {
        f.generate("*Kод для внутреннего пользования", "20", "12345", "67890");
        gui::click(f.button("XPButton1"));
    } else {
        f.decode("EAN-13", "4601234567893");
        gui::click(f.button("XPButton2"));
    }
    QCOMPARE(f.dialogs.size(), size_t(1));
    const filedialog::SaveRequest& r = f.dialogs[0];
    QCOMPARE(r.title, QStringLiteral("Сохранить изображение"));
    QCOMPARE(r.filter, QStringLiteral("Изображение BMP (*.bmp)"));
    QCOMPARE(r.defaultSuffix, QStringLiteral("bmp"));
    QCOMPARE(r.proposedName, proposed);
    QVERIFY(r.confirmOverwrite);
}

void TestBarcodesExport::cancelWritesNothing() {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path())); // a relative save would land here
    BarcodesFixture f;
    f.decode("EAN-13", "4601234567893");
    f.dialogAnswer.clear();
    gui::click(f.button("XPButton2"));
    QCOMPARE(f.dialogs.size(), size_t(1));
    QVERIFY(f.messages.empty());
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QVERIFY(QDir::setCurrent(previous));
}

void TestBarcodesExport::savedFileIsBmpOfThePicture_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("mark");
    QTest::newRow("EAN-13 with mark") << "EAN-13"
                                      << "4601234567893" << true;
    QTest::newRow("EAN-8") << "EAN-8"
                           << "46012340" << false;
    QTest::newRow("UPC-12") << "UPC-12"
                            << "012345678905" << true;
}

void TestBarcodesExport::savedFileIsBmpOfThePicture() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(bool, mark);
    QTemporaryDir dir;
    BarcodesFixture f;
    f.decode(type, code, mark);
    f.dialogAnswer = dir.filePath(code + ".bmp");
    gui::click(f.button("XPButton2"));
    QVERIFY(f.messages.empty());

    QFile file(f.dialogAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("BM"));
    file.close();
    QImage saved(f.dialogAnswer, "BMP");
    QCOMPARE(saved.size(), QSize(247, 124));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             f.child<BarcodePicture>("Picture2")->image().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(saved.pixelColor(0, 0), QColor(Qt::white));
    // The ">" mark sits right of the symbol, below the bars.
    bool markInk = false;
    const int markLeft = type == "UPC-12" ? 3400 / 15 : 3300 / 15;
    for (int x = markLeft; x < 247; ++x)
        for (int y = 1400 / 15; y < 124; ++y)
            markInk = markInk || qGray(saved.pixel(x, y)) < 128;
    QCOMPARE(markInk, mark);
}

void TestBarcodesExport::saveStartsOnClick() {
    QTemporaryDir dir;
    BarcodesFixture f;
    f.decode("EAN-13", "4601234567893");
    f.dialogAnswer = dir.filePath("down.bmp");
    QTest::mousePress(f.button("XPButton2"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.dialogs.size(), size_t(0));
    QTest::mouseRelease(f.button("XPButton2"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.dialogs.size(), size_t(1));
    QVERIFY(QFileInfo::exists(f.dialogAnswer));
}

void TestBarcodesExport::replacesExistingFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.bmp");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200000, 'x'));
    }
    BarcodesFixture f;
    f.generate("Россия", "46", "12345", "67890");
    f.dialogAnswer = path;
    gui::click(f.button("XPButton1"));
    QVERIFY(f.messages.empty());
    QImage saved(path, "BMP");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             f.child<BarcodePicture>("Picture3")->image().convertToFormat(QImage::Format_RGB32));
    QVERIFY(QFileInfo(path).size() < 200000);
}

void TestBarcodesExport::unwritablePathShowsError_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("error");
    QTest::newRow("missing folder") << "missing/sub/code.bmp" << ENOENT;
    QTest::newRow("a folder") << "folder" << EISDIR;
    QTest::newRow("name too long") << QString(300, u'я') + ".bmp" << ENAMETOOLONG;
    QTest::newRow("read-only folder") << "readonly/code.bmp" << EACCES;
    // Refused before anything opens them: the window would wait for a reader of the pipe.
    QTest::newRow("named pipe") << "pipe" << fileio::NotRegularFile;
    QTest::newRow("device") << "/dev/null" << fileio::NotRegularFile;
}

void TestBarcodesExport::unwritablePathShowsError() {
    QFETCH(QString, relative);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY(QDir(dir.path()).mkdir("readonly"));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
    if (error == EACCES && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    BarcodesFixture f;
    f.decode("EAN-13", "4601234567893");
    const QImage before = f.child<BarcodePicture>("Picture2")->image();
    f.dialogAnswer = relative.startsWith(u'/') ? relative : dir.filePath(relative);
    const bool systemError = error != fileio::NotRegularFile;
    // The message names no file, so the log must: a warning, shown without any logging rule.
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QStringLiteral("Picture not saved to %1: %2")
                       .arg(f.dialogAnswer, systemError ? qt_error_string(error)
                                                        : QStringLiteral("not a regular file"))));
    gui::click(f.button("XPButton2"));
    QCOMPARE(f.messages.size(), size_t(1));
    const msgbox::Request& m = f.messages[0];
    // The reason in Russian, with the file's name; the system's error number when there is one.
    QCOMPARE(m.text, (systemError ? QStringLiteral("Ошибка %1:\r\n").arg(error) : QString()) +
                         fileio::writeFailureText(f.dialogAnswer, error));
    QVERIFY(m.text.contains(u'«' + f.dialogAnswer + u'»'));
    QCOMPARE(m.title, QStringLiteral("Orvel Marquetrix"));
    QCOMPARE(m.icon, msgbox::Icon::Critical);
    QCOMPARE(m.buttons, msgbox::Buttons::Ok);
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(), before);
    QVERIFY(f.button("XPButton2")->isEnabled());
}

void TestBarcodesExport::linkChosenByUserIsWrittenThrough() {
    QTemporaryDir dir;
    const QString target = dir.filePath("target.bmp");
    {
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("old");
    }
    const QString link = dir.filePath("link.bmp");
    QVERIFY(QFile::link(target, link));
    const barcodes::WriteResult r = barcodes::writeBmpFile(
        barcodes::RenderBarCode({barcodes::BarcodeType::Ean13, "4601234567893"}), link);
    QVERIFY(r.ok());
    QVERIFY(QFileInfo(link).isSymLink());
    const QImage written(target, "BMP");
    QCOMPARE(written.size(), QSize(247, 124));
}

QTEST_MAIN(TestBarcodesExport)
#include "test_barcodes_export.moc"
