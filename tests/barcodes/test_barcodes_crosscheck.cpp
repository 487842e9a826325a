// Checks our encodings and saved pictures against independent programs: zint encodes the
// same codes; zbarimg and the ZXing-C++ library read our exported bitmaps back.

#include "BarcodesFixture.h"
#include "barcodes/BarPattern.h"
#include "barcodes/ReadBarCode.h"
#include "pictures/LoadPicture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Valid codes; the EAN-13 first digits 0 to 9 cover all ten parity patterns.
void addCodes() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    for (const char* c : {"0386753090599", "1086753091686", "2786753092773", "3486753093860",
                          "4186753094957", "5886753095044", "6586753096131", "7286753097228",
                          "8986753098315", "9686753099402", "4601234567893", "2000000000060"})
        QTest::newRow(c) << "EAN-13" << c;
    for (const char* c : {"46012340", "01234565", "96385074", "20000011", "77112347"})
        QTest::newRow(c) << "EAN-8" << c;
    for (const char* c :
         {"012345678905", "036000291452", "742732001183", "888888888886", "123456789012"})
        QTest::newRow(c) << "UPC-12" << c;
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

// zint --dump writes the modules of each row as hex digits, four modules per digit.
QString dumpToModules(const QString& dump, int count) {
    QString bits;
    for (QChar c : dump) {
        bool ok = false;
        const int v = QString(c).toInt(&ok, 16);
        if (!ok)
            continue;
        for (int b = 3; b >= 0; --b)
            bits += (v >> b) & 1 ? u'1' : u'0';
    }
    return bits.left(count);
}

} // namespace

class TestBarcodesCrosscheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modulesMatchZint_data() { addCodes(); }
    void modulesMatchZint();
    void exportReadsBack_data() { addCodes(); }
    void exportReadsBack();
    void generatedCodeReadsBack_data();
    void generatedCodeReadsBack();

private:
    static QString zbar(const QString& path);
    static QString zxing(const QString& path);
};

void TestBarcodesCrosscheck::modulesMatchZint() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    const QString zint = QStandardPaths::findExecutable("zint");
    if (zint.isEmpty())
        QSKIP("zint is not installed: the encodings are not cross-checked");

    // The _CHK symbologies also make zint verify our check digit.
    const QString symbology = type == "UPC-12" ? "UPCA_CHK" : "EANX_CHK";
    const QString ours = type == "EAN-13"  ? barcodes::Ean13Modules(code)
                         : type == "EAN-8" ? barcodes::Ean8Modules(code)
                                           : barcodes::Upc12Modules(code);
    const QString dump = run(zint, {"-b", symbology, "--dump", "-d", code});
    QVERIFY2(!dump.isEmpty(), "zint gave no output");
    QCOMPARE(dumpToModules(dump, int(ours.size())), QString(ours).replace(u'2', u'1'));
}

QString TestBarcodesCrosscheck::zbar(const QString& path) {
    return run(QStandardPaths::findExecutable("zbarimg"), {"--quiet", path});
}

// The type and digits ZXing finds on the saved file, written as zbarimg writes them.
QString TestBarcodesCrosscheck::zxing(const QString& path) {
    const auto code = barcodes::ReadBarCode(pictures::LoadPicture(path));
    return code ? barcodes::TypeName(code->type) + u':' + code->digits : QString();
}

void TestBarcodesCrosscheck::exportReadsBack() {
    QFETCH(QString, type);
    QFETCH(QString, code);

    QTemporaryDir dir;
    BarcodesFixture f;
    const bool mark = code.endsWith(u'3'); // some with the ">" mark beside the symbol
    f.decode(type, code, mark);
    f.dialogAnswer = dir.filePath("code.bmp");
    gui::click(f.button("XPButton2"));
    QVERIFY(f.messages.empty());

    // An EAN-13 symbol that begins with 0 has the bars of the UPC-A symbol of the rest.
    const bool upcBars = type == "UPC-12" || (type == "EAN-13" && code.startsWith(u'0'));
    QCOMPARE(zxing(f.dialogAnswer), upcBars ? "UPC-12:" + code.right(12) : type + ":" + code);

    if (QStandardPaths::findExecutable("zbarimg").isEmpty())
        QSKIP("zbarimg is not installed: the saved pictures are not read back by it");
    // zbar reports a UPC-A symbol as the EAN-13 code with a leading 0.
    const QString expected = type == "UPC-12" ? "EAN-13:0" + code : type + ":" + code;
    QCOMPARE(zbar(f.dialogAnswer), expected);
}

void TestBarcodesCrosscheck::generatedCodeReadsBack_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("expected");
    QTest::newRow("EAN-13 internal") << "EAN-13"
                                     << "*Kод для внутреннего пользования"
                                     << "27"
                                     << "00042"
                                     << "13579"
                                     << "EAN-13:2700042135798";
    QTest::newRow("EAN-8 internal") << "EAN-8"
                                    << "*Kод для внутреннего пользования"
                                    << "0"
                                    << "1234"
                                    << "56"
                                    << "EAN-8:01234565";
}

void TestBarcodesCrosscheck::generatedCodeReadsBack() {
    QFETCH(QString, type);
    QFETCH(QString, range);
    QFETCH(QString, prefix);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    BarcodesFixture f;
    gui::choose(f.combo("Combo1"), type);
    f.generate(range, prefix, maker, product);
    f.dialogAnswer = dir.filePath("generated.bmp");
    gui::click(f.button("XPButton1"));
    QVERIFY(f.messages.empty());
    QCOMPARE(zxing(f.dialogAnswer), expected);

    if (QStandardPaths::findExecutable("zbarimg").isEmpty())
        QSKIP("zbarimg is not installed: the saved pictures are not read back by it");
    QCOMPARE(zbar(f.dialogAnswer), expected);
}

QTEST_MAIN(TestBarcodesCrosscheck)
#include "test_barcodes_crosscheck.moc"
