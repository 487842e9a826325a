// marquetrix-query answers what the windows show for the same input, and saves the same
// picture the window's export saves. The windows run offscreen here; the program runs as a
// process without any display.

#include "../additives/AdditivesFixture.h"
#include "../barcodes/BarcodesFixture.h"
#include "QueryProcess.h"
#include "barcodes/BarcodePicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

namespace {

QJsonObject queryJson(const QStringList& args) {
    const QueryRun run = runQuery(QStringList{"--json"} + args);
    return QJsonDocument::fromJson(run.out).object();
}

QString windowMessage(const msgbox::Request& request) {
    return QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool samePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestQueryWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void additiveAsTheWindow_data();
    void additiveAsTheWindow();
    void barcodeAsTheWindow_data();
    void barcodeAsTheWindow();
    void composedAsTheWindow_data();
    void composedAsTheWindow();
    void pictureNotWritable();
    void drawingWithoutItsPlatform();
    void drawingWithoutItsTool();
};

void TestQueryWindow::additiveAsTheWindow_data() {
    QTest::addColumn<QString>("typed");
    for (const char* typed :
         {"e160b", "E160", "E121", "E943a", "E950", "E 1000", "E320", "E700", "E1", "abc", "   "})
        QTest::newRow(typed) << QString::fromLatin1(typed);
}

void TestQueryWindow::additiveAsTheWindow() {
    QFETCH(QString, typed);
    AdditivesFixture window;
    window.typeAndEnter(typed);
    const QJsonObject tool = queryJson({"additive", typed});

    if (!window.messages.empty()) {
        QCOMPARE(tool["found"].toBool(), false);
        QCOMPARE(tool["message"].toString(), windowMessage(window.messages.back()));
        return;
    }
    QCOMPARE(tool["found"].toBool(), true);
    const char* keys[] = {"code", "group", "purpose", "action", "danger"};
    for (int i = 1; i < 5; ++i)
        QCOMPARE(tool[keys[i]].toString(),
                 window.text(qPrintable(QStringLiteral("Label3(%1)").arg(i))));
    // The code, with the tool's name after it where the window's row holds it.
    const QString code = tool["code"].toString();
    QString name = tool["name"].toString();
    if (name.size() > 1 && name[1].isLower())
        name[0] = name[0].toLower();
    const QString shown = window.text("Label3(0)");
    QVERIFY2(shown == code || shown == code + QStringLiteral(" (") + name + u')',
             qPrintable(shown));
    QCOMPARE(tool["banned"].toBool(), tool["restricted"].toBool());
    // The subkinds come as a list of codes; the window shows them joined, or "Нет".
    QStringList subkinds;
    for (const QJsonValue& code : tool["subkinds"].toArray())
        subkinds.append(code.toString());
    QCOMPARE(subkinds.isEmpty() ? QStringLiteral("Нет") : subkinds.join(QStringLiteral(", ")),
             window.text("Label3(5)"));
    // The danger shows dark blue when it is safe, dark red otherwise.
    const QColor dangerColour =
        window.child<QLabel>("Label3(4)")->palette().color(QPalette::WindowText);
    QCOMPARE(tool["safe"].toBool(), dangerColour == QColor(0, 0, 192));
    QCOMPARE(tool["restricted"].toBool(),
             window.child<QLabel>("Label4")->isVisibleTo(&window.form));
}

void TestQueryWindow::barcodeAsTheWindow_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("licence");
    QTest::newRow("EAN-13") << "EAN-13"
                            << "4601234567893" << false;
    QTest::newRow("EAN-13 under licence") << "EAN-13"
                                          << "4601234567893" << true;
    QTest::newRow("EAN-13 counterfeit, Ukraine") << "EAN-13"
                                                 << "4820000000001" << false;
    QTest::newRow("EAN-13 unknown prefix") << "EAN-13"
                                           << "4700000000005" << true;
    QTest::newRow("EAN-8") << "EAN-8"
                           << "46012340" << true;
    QTest::newRow("UPC-12") << "UPC-12"
                            << "012345678905" << true;
    QTest::newRow("too short") << "EAN-13"
                               << "460123456789" << false;
    QTest::newRow("with a blank inside") << "EAN-8"
                                         << "4601 340" << false;
}

void TestQueryWindow::barcodeAsTheWindow() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(bool, licence);
    BarcodesFixture f;
    f.decode(type, code, licence);

    QTemporaryDir dir;
    const QString picture = dir.filePath("code.bmp");
    QStringList args{"barcode", "--type", type, "--bmp", picture, code};
    if (licence)
        args << "--licence";
    const QJsonObject tool = queryJson(args);

    if (!f.messages.empty()) {
        QCOMPARE(tool["valid"].toBool(), false);
        QCOMPARE(tool["message"].toString(), windowMessage(f.messages.back()));
        QVERIFY(!QFile::exists(picture));
        return;
    }
    QCOMPARE(tool["country"].toString(), f.text("Label3(0)"));
    QCOMPARE(tool["maker"].toString(), f.text("Label3(1)"));
    QCOMPARE(tool["product"].toString(), f.text("Label3(2)"));
    QCOMPARE(tool["verdict"].toString(), f.text("Label3(3)"));

    const QImage saved(picture, "BMP");
    QCOMPARE(saved.size(), QSize(247, 124));
    QVERIFY(samePixels(saved, f.child<BarcodePicture>("Picture2")->image()));
}

void TestQueryWindow::composedAsTheWindow_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::newRow("internal use") << "EAN-13"
                                  << "*Kод для внутреннего пользования"
                                  << "20"
                                  << "12345"
                                  << "67890";
    QTest::newRow("three-digit prefix") << "EAN-13"
                                        << "ISBN - Книжная продукция"
                                        << "978"
                                        << "5000"
                                        << "12345";
    QTest::newRow("EAN-8") << "EAN-8"
                           << "Россия"
                           << "46"
                           << "123"
                           << "56";
}

void TestQueryWindow::composedAsTheWindow() {
    QFETCH(QString, type);
    QFETCH(QString, range);
    QFETCH(QString, prefix);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    BarcodesFixture f;
    gui::choose(f.combo("Combo1"), type);
    f.generate(range, prefix, maker, product);
    QVERIFY(f.messages.empty());

    QTemporaryDir dir;
    const QString picture = dir.filePath("made.bmp");
    const QueryRun run = runQuery(
        {"barcode", "--type", type, "--make", range, prefix, maker, product, "--bmp", picture});
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out), f.edit("Text6")->text() + '\n');
    const QImage saved(picture, "BMP");
    QCOMPARE(saved.size(), QSize(247, 124));
    QVERIFY(samePixels(saved, f.child<BarcodePicture>("Picture3")->image()));
}

// The result still comes out; the failure to save is reported the way the window reports it,
// after the program's name.
void TestQueryWindow::pictureNotWritable() {
    QTemporaryDir dir;
    const QString picture = dir.filePath("missing/code.bmp");
    const QueryRun run = runQuery({"barcode", "4601234567893", "--bmp", picture});
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.startsWith("Тип штрих-кода: EAN-13\n"));
    QVERIFY2(QString::fromUtf8(run.err).startsWith("marquetrix-query: рисунок не сохранён в «" +
                                                   picture + "»: Ошибка 2: "),
             run.err.constData());
    QVERIFY(!QFile::exists(picture));
}

// A copy of the program and its drawing tool laid out as installed, the tool's Qt looking for
// its plugins where there are none.
void TestQueryWindow::drawingWithoutItsPlatform() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("libexec/marquetrix")));
    const QString program = dir.filePath("bin/marquetrix-query");
    QVERIFY(QFile::copy(QStringLiteral(MARQUETRIX_QUERY), program));
    QVERIFY(QFile::copy(QStringLiteral(MARQUETRIX_QUERY_DRAW),
                        dir.filePath("libexec/marquetrix/marquetrix-query-draw")));
    QFile conf(dir.filePath("libexec/marquetrix/qt.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins=" + QFile::encodeName(dir.filePath("no-plugins")) + "\n");
    conf.close();

    const QString picture = dir.filePath("code.bmp");
    const QueryRun drawing =
        runQuery({"barcode", "4601234567893", "--bmp", picture}, QByteArray(), program);
    QCOMPARE(drawing.status, 2);
    QCOMPARE(drawing.out, QByteArray());
    QCOMPARE(QString::fromUtf8(drawing.err),
             QStringLiteral("marquetrix-query: рисунок не сохранён: платформа Qt «offscreen» "
                            "недоступна (её даёт пакет qt6-qpa-plugins)\n"));
    QVERIFY(!QFile::exists(picture));

    // Everything else needs no platform at all.
    const QueryRun decoding = runQuery({"barcode", "4601234567893"}, QByteArray(), program);
    QCOMPARE(decoding.status, 0);
}

// The program alone, without the tool that draws: it says so and draws nothing; every other
// command still answers.
void TestQueryWindow::drawingWithoutItsTool() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const QString program = dir.filePath("bin/marquetrix-query");
    QVERIFY(QFile::copy(QStringLiteral(MARQUETRIX_QUERY), program));

    const QString picture = dir.filePath("code.bmp");
    const QueryRun drawing =
        runQuery({"barcode", "4601234567893", "--bmp", picture}, QByteArray(), program);
    QCOMPARE(drawing.status, 2);
    QCOMPARE(drawing.out, QByteArray());
    const QString tool =
        dir.path() + QStringLiteral("/bin/../libexec/marquetrix/marquetrix-query-draw");
    QCOMPARE(QString::fromUtf8(drawing.err),
             QStringLiteral("marquetrix-query: рисунок не сохранён: не удаётся запустить «%1»: "
                            "файл не найден\n")
                 .arg(tool));
    QVERIFY(!QFile::exists(picture));

    const QueryRun decoding = runQuery({"barcode", "4601234567893"}, QByteArray(), program);
    QCOMPARE(decoding.status, 0);
    QVERIFY(decoding.out.startsWith("Тип штрих-кода: EAN-13\n"));
}

QTEST_MAIN(TestQueryWindow)
#include "test_query_window.moc"
