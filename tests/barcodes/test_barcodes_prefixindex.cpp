// The prefix index answers every lookup exactly as the rows it was built from do.
#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"

#include <QTest>

using namespace barcodes;

namespace {

void addVariants() {
    QTest::addColumn<int>("type");
    QTest::newRow("EAN-13") << int(Ean13);
    QTest::newRow("EAN-8") << int(Ean8);
}

} // namespace

class TestBarcodesPrefixIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsWhatTheRowsFind_data() { addVariants(); }
    void findsWhatTheRowsFind();
    void decodesAsTheRows_data() { addVariants(); }
    void decodesAsTheRows();
};

// Every two- and three-digit prefix, and texts the index does not hold: one digit, blanks,
// letters, four digits, non-ASCII digits.
void TestBarcodesPrefixIndex::findsWhatTheRowsFind() {
    QFETCH(int, type);
    const QStringList rows = Baza(type);
    const PrefixIndex index(rows);
    QCOMPARE(index.rows(), rows);
    QStringList prefixes{"0", "7", "", " ", "46 ", "4a", "4601", "٤٦", "-"};
    for (int i = 0; i < 100; ++i)
        prefixes << QString::number(i).rightJustified(2, u'0');
    for (int i = 0; i < 1000; ++i)
        prefixes << QString::number(i).rightJustified(3, u'0');
    for (const QString& p : prefixes)
        QVERIFY2(FindCode(index, p) == FindCode(rows, p), qPrintable(p));
}

// Codes under every two- and three-digit start, as the check of a long list meets them.
void TestBarcodesPrefixIndex::decodesAsTheRows() {
    QFETCH(int, type);
    const QStringList rows = Baza(type);
    const PrefixIndex index(rows);
    const int digits = SetTextMax(type);
    for (int start = 0; start < 1000; ++start) {
        QString code = QString::number(start).rightJustified(3, u'0');
        code += QString(digits - 4, u'5');
        code += type == Ean8 ? GetContrNumEan8(code) : GetContrNumEan13(code);
        for (bool licence : {false, true}) {
            const DecodeResult a = Decode(type, code, licence, rows);
            const DecodeResult b = Decode(type, code, licence, index);
            QCOMPARE(b.country, a.country);
            QCOMPARE(b.maker, a.maker);
            QCOMPARE(b.product, a.product);
            QCOMPARE(b.verdict, a.verdict);
            QVERIFY(b.genuine);
        }
    }
}

QTEST_GUILESS_MAIN(TestBarcodesPrefixIndex)
#include "test_barcodes_prefixindex.moc"
