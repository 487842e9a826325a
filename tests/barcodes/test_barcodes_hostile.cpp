// Pictures made to hurt a picture reader, given to the barcode window: the window survives,
// keeps answering while the reader works, and shows the code or says that there is none.
// Escape and closing the window stop the reader.

#include "BarcodesFixture.h"
#include "HostilePictures.h"
#include "support/PictureInput.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <sys/stat.h>

using namespace pictureinput;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
    return f.fileName();
}

// The processes this test has started and not yet reaped.
QStringList childProcesses() {
    QStringList pids;
    for (const QString& task :
         QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f("/proc/self/task/" + task + "/children");
        if (f.open(QIODevice::ReadOnly))
            pids += QString::fromLatin1(f.readAll()).split(u' ', Qt::SkipEmptyParts);
    }
    return pids;
}

// Ticks of a timer of the window's event loop: they go on while the reader works.
struct Heartbeat {
    QTimer timer;
    int ticks = 0;
    Heartbeat() {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(20);
    }
};

} // namespace

class TestBarcodesHostile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void survives_data();
    void survives();
    void vectorRefusedAtTheCursor_data();
    void vectorRefusedAtTheCursor();
    void openDialogOffersRasterOnly();
    void escapeStopsTheReader();
    void closingStopsTheReader();

private:
    QTemporaryDir m_dir;
};

void TestBarcodesHostile::init() {
    QVERIFY(m_dir.isValid());
    ::mkfifo(QFile::encodeName(m_dir.filePath("fifo")).constData(), 0600);
}

void TestBarcodesHostile::cleanup() {
    pictures::SetTimeLimit(0);
}

void TestBarcodesHostile::survives_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code");    // empty: none found
    QTest::addColumn<QString>("message"); // what is said then
    const QByteArray self = hostile::svgNaming("self.svg");
    const QByteArray fifo = hostile::svgNaming(m_dir.filePath("fifo"));
    const QByteArray scans = hostile::manyScansJpeg();
    const QByteArray text = hostile::pngWithHugeText("EAN-13", "4601234567893");
    const QByteArray large = hostile::largePhotoJpeg("EAN-8", "46012340");
    const QString vector =
        QStringLiteral("Это векторный рисунок (SVG): читаются только растровые картинки и "
                       "фотографии.");
    const QString stopped =
        QStringLiteral("Чтение картинки остановлено: оно заняло больше отведённых 20 секунд.");
    QTest::newRow("svg naming itself, opened") << "open"
                                               << "self.svg" << self << "" << vector;
    QTest::newRow("svg naming itself, pasted as png") << "paste png"
                                                      << "" << self << "" << vector;
    QTest::newRow("svg naming a fifo, opened") << "open"
                                               << "fifo.svg" << fifo << "" << vector;
    QTest::newRow("svg naming a fifo, dropped as png") << "drop png"
                                                       << "" << fifo << "" << vector;
    QTest::newRow("20,000 scans, dropped") << "drop file"
                                           << "scans.jpg" << scans << "" << stopped;
    QTest::newRow("20,000 scans, pasted") << "paste jpeg"
                                          << "" << scans << "" << stopped;
    QTest::newRow("2 GB text chunk, dropped") << "drop file"
                                              << "text.png" << text << "4601234567893"
                                              << "";
    QTest::newRow("2 GB text chunk, dropped as bytes") << "drop png"
                                                       << "" << text << "4601234567893"
                                                       << "";
    QTest::newRow("8160 x 6120 photo, opened") << "open"
                                               << "large.jpg" << large << "46012340"
                                               << "";
}

void TestBarcodesHostile::survives() {
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    QFETCH(QString, message);
    // The slow picture is stopped early here; the reader's own limits are tested with it.
    pictures::SetTimeLimit(name == "scans.jpg" || how == "paste jpeg" ? 3000 : 0);
    BarcodesFixture f;
    const QString file = name.isEmpty() ? QString() : writeFile(m_dir, name, bytes);

    Heartbeat heartbeat;
    QElapsedTimer clock;
    clock.start();
    QMimeData data;
    if (how == "open") {
        openFromMenu(f.edit("Text1"), file);
    } else if (how == "drop file") {
        data.setUrls({QUrl::fromLocalFile(file)});
        QVERIFY(dragAndDrop(f.child("Picture2"), &data));
    } else if (how == "drop png") {
        data.setData("image/png", bytes);
        QVERIFY(dragAndDrop(f.child("Picture2"), &data));
    } else {
        auto* clip = new QMimeData;
        clip->setData(how == "paste png" ? "image/png" : "image/jpeg", bytes);
        QGuiApplication::clipboard()->setMimeData(clip);
        f.child("Combo1")->setFocus();
        QTest::keyClick(f.child("Combo1"), Qt::Key_V, Qt::ControlModifier);
    }
    // The drop, the paste and the menu return at once; the reading goes on.
    const qint64 handed = clock.elapsed();
    QVERIFY2(handed < 1000, qPrintable(QString::number(handed)));
    QVERIFY(f.waitForPicture());
    const qint64 took = clock.elapsed();
    qInfo("%s: %lld ms, %d ticks", QTest::currentDataTag(), took, heartbeat.ticks);
    if (took > 500)
        QVERIFY2(heartbeat.ticks >= took / 20 / 10, qPrintable(QString::number(heartbeat.ticks)));

    QVERIFY(f.window()->isVisible());
    if (code.isEmpty()) {
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].text, message);
        QCOMPARE(f.child<QLineEdit>("Text1")->text(), QString());
    } else {
        QVERIFY(f.messages.empty());
        QCOMPARE(f.child<QLineEdit>("Text1")->text(), code);
        QCOMPARE(f.text("Label3(3)"), QStringLiteral("Подлинный"));
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QTRY_VERIFY(childProcesses().isEmpty());
}

void TestBarcodesHostile::vectorRefusedAtTheCursor_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("svg file") << "svg file";
    QTest::newRow("svg file named png") << "svg file named png";
    QTest::newRow("svgz file") << "svgz file";
    QTest::newRow("svg bytes") << "svg bytes";
}

void TestBarcodesHostile::vectorRefusedAtTheCursor() {
    QFETCH(QString, what);
    BarcodesFixture f;
    const QByteArray svg = hostile::svgNaming("self.svg");
    QMimeData data;
    if (what == "svg file")
        data.setUrls({QUrl::fromLocalFile(writeFile(m_dir, "self.svg", svg))});
    else if (what == "svg file named png")
        data.setUrls({QUrl::fromLocalFile(writeFile(m_dir, "self.png", svg))});
    else if (what == "svgz file")
        data.setUrls({QUrl::fromLocalFile(writeFile(
            m_dir, "self.svgz", QByteArray::fromBase64("H4sIAFRCIWsC/7MpLkvXtwMASfu5rAYAAAA=")))});
    else
        data.setData("image/svg+xml", svg);
    QVERIFY(!dragAndDrop(f.child("Picture2"), &data));
    QVERIFY(!f.form.isReadingPicture());
    QVERIFY(f.messages.empty());
}

void TestBarcodesHostile::openDialogOffersRasterOnly() {
    BarcodesFixture f;
    QList<filedialog::OpenRequest> requests;
    openFromMenu(f.edit("Text1"), QString(), &requests);
    QCOMPARE(requests.size(), 1);
    const QString filter = requests[0].filter;
    QVERIFY2(filter.contains("*.png") && filter.contains("*.jpg"), qPrintable(filter));
    QVERIFY2(!filter.contains("svg"), qPrintable(filter));
}

void TestBarcodesHostile::escapeStopsTheReader() {
    BarcodesFixture f;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writeFile(m_dir, "scans.jpg", hostile::manyScansJpeg()))});
    QVERIFY(dragAndDrop(f.child("Picture2"), &data));
    QVERIFY(f.form.isReadingPicture());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QCOMPARE(childProcesses().size(), 1);
    QTest::qWait(200);
    QTest::keyClick(f.child("Text1"), Qt::Key_Escape);
    QVERIFY(!f.form.isReadingPicture());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(childProcesses().isEmpty());
    QTest::qWait(200);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), QString());
}

void TestBarcodesHostile::closingStopsTheReader() {
    BarcodesFixture f;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writeFile(m_dir, "scans.jpg", hostile::manyScansJpeg()))});
    QVERIFY(dragAndDrop(f.child("Picture2"), &data));
    QCOMPARE(childProcesses().size(), 1);
    f.close();
    QVERIFY(childProcesses().isEmpty());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(TestBarcodesHostile)
#include "test_barcodes_hostile.moc"
