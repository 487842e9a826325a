// 2-D codes and GS1-128 read by the picture reader process for a marking request: symbols
// drawn by zint, an encoder independent of ours, in GS1 mode (FNC1 first, GS between elements)
// and plain; one marking code photographed; which code each request gives when a picture holds
// two; the answer's words.

#include "../barcodes/DataCodePictures.h"
#include "barcodes/MarkReading.h"
#include "barcodes/ReaderCodes.h"
#include "pictures/ReaderJob.h"

#include <QTest>

using namespace datacodes;

namespace {

const QString GS = QStringLiteral("\x1d");

pictures::Answer read(const char* request, const QByteArray& bytes) {
    return pictures::ReadPicture(request, pictures::PictureSource{{}, bytes});
}

QString line(const pictures::Answer& answer) {
    return answer.answered ? (QStringList{answer.kind} + answer.words).join(u' ')
                           : QStringLiteral("failed: ") + answer.failure;
}

} // namespace

class TestReaderDataCodes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void answerWordsKeepTheText_data();
    void answerWordsKeepTheText();
    void zintSymbols_data();
    void zintSymbols();
    void photographedMilkCarton();
    void requestChoosesAmongTwoCodes_data();
    void requestChoosesAmongTwoCodes();
};

void TestReaderDataCodes::initTestCase() {
    pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
}

void TestReaderDataCodes::answerWordsKeepTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("GS1 data with GS") << "]d20104601234567893215AbC" + GS + "93dGVz";
    QTest::newRow("per cent signs") << QStringLiteral("https://x.example/a%20b?c=100%");
    QTest::newRow("line ends and tabs") << QStringLiteral("one\r\ntwo\tthree\n");
    QTest::newRow("blanks kept") << QStringLiteral("  two  blanks ");
    QTest::newRow("Cyrillic") << QStringLiteral("Привет, мир");
}

void TestReaderDataCodes::answerWordsKeepTheText() {
    QFETCH(QString, text);
    const QByteArray answer =
        barcodes::CodeAnswer(barcodes::DataCode{QStringLiteral("QRCode"), text});
    // One line, whatever the text holds.
    QCOMPARE(answer.count('\n'), 1);
    QVERIFY(answer.endsWith('\n'));
    QVERIFY(!answer.contains('\x1d'));
    const auto code = barcodes::DataCodeFrom(pictures::ParseAnswer(answer));
    QVERIFY(code);
    QCOMPARE(code->format, QStringLiteral("QRCode"));
    QCOMPARE(code->text, text);
}

void TestReaderDataCodes::zintSymbols_data() {
    QTest::addColumn<QString>("symbology"); // zint's name
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("gs1");
    QTest::addColumn<QString>("format"); // the reader's word
    QTest::addColumn<QString>("text");
    // GS1 data keeps the symbology identifier (ISO/IEC 15424) and gets GS for FNC1.
    QTest::newRow("GS1 DataMatrix, a marking code")
        << "datamatrix"
        << "[01]04601234567893[21]5AbCdEfGhIjKl[93]dGVz" << true << "DataMatrix"
        << "]d20104601234567893215AbCdEfGhIjKl" + GS + "93dGVz";
    QTest::newRow("GS1 QR") << "qrcode"
                            << "[01]04601234567893[21]ABC[17]270131" << true << "QRCode"
                            << "]Q3010460123456789321ABC" + GS + "17270131";
    QTest::newRow("GS1-128 of a box") << "gs1_128"
                                      << "[01]04601234567893[10]L42[17]270131" << true << "GS1-128"
                                      << "]C1010460123456789310L42" + GS + "17270131";
    QTest::newRow("GS1 Aztec") << "aztec"
                               << "[01]04601234567893[10]L42" << true << "Aztec"
                               << "]z1010460123456789310L42";
    QTest::newRow("QR with a web address") << "qrcode"
                                           << "https://example.com/a%20b?x=1" << false << "QRCode"
                                           << "https://example.com/a%20b?x=1";
    QTest::newRow("QR with two lines") << "qrcode"
                                       << "first\nsecond" << false << "QRCode"
                                       << "first\nsecond";
    QTest::newRow("plain DataMatrix") << "datamatrix"
                                      << "plain text" << false << "DataMatrix"
                                      << "plain text";
    QTest::newRow("plain Code 128") << "code128"
                                    << "ABC-123" << false << "Code128"
                                    << "ABC-123";
}

void TestReaderDataCodes::zintSymbols() {
    if (!haveZint())
        QSKIP("zint is not installed (tools/setup installs it)");
    QFETCH(QString, symbology);
    QFETCH(QString, data);
    QFETCH(bool, gs1);
    QFETCH(QString, format);
    QFETCH(QString, text);
    const QImage picture = zintPicture(symbology, data, gs1);
    QVERIFY(!picture.isNull());
    const QByteArray png = codepictures::encoded(picture, "PNG");
    const pictures::Answer answer = read(pictures::MarkingRequest, png);
    const auto code = barcodes::DataCodeFrom(answer);
    QVERIFY2(code, qPrintable(line(answer)));
    QCOMPARE(code->format, format);
    QCOMPARE(code->text, text);
    QVERIFY(!barcodes::CodeFrom(answer));
    // A barcode request looks for product codes alone.
    QCOMPARE(line(read(pictures::BarcodeRequest, png)), QStringLiteral("none no-code"));
}

void TestReaderDataCodes::photographedMilkCarton() {
    if (!haveZint())
        QSKIP("zint is not installed (tools/setup installs it)");
    // A dairy marking code, (01)(21)(93) (docs.cntd.ru/document/603206926/titles/7DO0KB), dot
    // printed, on a 12-megapixel photo: turned 17°, a fifth narrower at its far edge, noisy,
    // JPEG.
    const QImage code =
        dotPrintedDataMatrix(QStringLiteral("[01]04601234567893[21]Ab1!x2[93]Zx9y"));
    QVERIFY(!code.isNull());
    const QByteArray jpeg = photographed(code, {4000, 3000}, 420, 17, 0.2);
    const pictures::Answer answer = read(pictures::MarkingRequest, jpeg);
    const auto found = barcodes::DataCodeFrom(answer);
    QVERIFY2(found, qPrintable(line(answer)));
    QCOMPARE(found->format, QStringLiteral("DataMatrix"));

    const barcodes::MarkReading r = barcodes::ReadMark(found->text, QDate(2026, 12, 18),
                                                       barcodes::DataCodeFormatName(found->format));
    QCOMPARE(r.kind, barcodes::MarkKind::Marking);
    QCOMPARE(r.groups, QStringList{QStringLiteral("молочная продукция")});
    QCOMPARE(r.rows.size(), 3);
    QVERIFY(r.rows[0].explained.contains(QStringLiteral("производитель 01234")));
    QCOMPARE(r.rows[1].value, QStringLiteral("Ab1!x2"));
    QCOMPARE(r.rows[2].meaning, QStringLiteral("Код проверки"));
    QCOMPARE(r.rows[2].value, QStringLiteral("Zx9y"));
}

void TestReaderDataCodes::requestChoosesAmongTwoCodes_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("expected");
    QTest::newRow("barcode: the product code first")
        << QByteArray(pictures::BarcodeRequest) << "code EAN-13 4601234567893";
    QTest::newRow("marking: the 2-D code first")
        << QByteArray(pictures::MarkingRequest)
        << "code DataMatrix ]d20104601234567893215AbCdEfGhIjKl%1D93dGVz";
}

void TestReaderDataCodes::requestChoosesAmongTwoCodes() {
    if (!haveZint())
        QSKIP("zint is not installed (tools/setup installs it)");
    QFETCH(QByteArray, request);
    QFETCH(QString, expected);
    // A pack with its EAN-13 and its marking code side by side.
    QImage pack(1600, 900, QImage::Format_RGB32);
    pack.fill(Qt::white);
    codepictures::placeCode(pack, codepictures::drawn("EAN-13", "4601234567893 ", 2), {450, 450},
                            600);
    codepictures::placeCode(
        pack, zintPicture("datamatrix", "[01]04601234567893[21]5AbCdEfGhIjKl[93]dGVz", true),
        {1200, 450}, 300);
    const char* asked =
        request == pictures::MarkingRequest ? pictures::MarkingRequest : pictures::BarcodeRequest;
    QCOMPARE(line(read(asked, codepictures::encoded(pack, "PNG"))), expected);
    QCOMPARE(line(read(asked, codepictures::encoded(pack, "JPG", 90))), expected);
}

QTEST_MAIN(TestReaderDataCodes)
#include "test_reader_datacodes.moc"
