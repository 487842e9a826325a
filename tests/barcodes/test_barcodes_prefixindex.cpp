// The prefix index answers every lookup exactly as a plain search of the rows it was built from.
#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"

#include <QTest>

using namespace barcodes;

namespace {

void addVariants() {
    QTest::addColumn<BarcodeType>("type");
    QTest::newRow("EAN-13") << BarcodeType::Ean13;
    QTest::newRow("EAN-8") << BarcodeType::Ean8;
}

// The first row holding " <prefix> ", or -2: the search the index stands in for.
int searchRows(const QStringList& rows, const QString& prefix) {
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].contains(u' ' + prefix + u' '))
            return i;
    return -2;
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
    QFETCH(BarcodeType, type);
    const QStringList rows = PrefixRows(type);
    const PrefixIndex index(rows);
    QCOMPARE(index.rows(), rows);
    QCOMPARE(PrefixTable(type).rows(), rows);
    QStringList prefixes{"0", "7", "", " ", "46 ", "4a", "4601", "٤٦", "-"};
    for (int i = 0; i < 100; ++i)
        prefixes << QString::number(i).rightJustified(2, u'0');
    for (int i = 0; i < 1000; ++i)
        prefixes << QString::number(i).rightJustified(3, u'0');
    for (const QString& p : prefixes)
        QVERIFY2(index.rowOf(p) == searchRows(rows, p), qPrintable(p));
}

// Codes under every two- and three-digit start, as the check of a long list meets them.
void TestBarcodesPrefixIndex::decodesAsTheRows() {
    QFETCH(BarcodeType, type);
    const QStringList rows = PrefixRows(type);
    const int digits = DigitCount(type);
    for (int start = 0; start < 1000; ++start) {
        QString code = QString::number(start).rightJustified(3, u'0');
        code += QString(digits - 4, u'5');
        code += type == BarcodeType::Ean8 ? CheckDigitEan8(code) : CheckDigitEan13(code);
        // Three digits are tried before two.
        const int three = searchRows(rows, code.left(3));
        const int row = three >= 0 ? three : searchRows(rows, code.left(2));
        const int prefixLength = three >= 0 ? 3 : 2;
        const int makerEnd = type == BarcodeType::Ean8 ? 5 : 7;
        for (bool licence : {false, true}) {
            const DecodeResult b = Decode(type, code, licence);
            const QString expected = row < 0 ? QStringLiteral("Нет сведений")
                                             : RowName(rows[row]) + QStringLiteral(" (") +
                                                   code.left(prefixLength) + u')' +
                                                   (licence ? TextUnderLicence : QString());
            QCOMPARE(b.country, expected);
            QCOMPARE(b.maker, row < 0 ? QStringLiteral("Нет сведений")
                                      : code.mid(prefixLength, makerEnd - prefixLength));
            QCOMPARE(b.product, type == BarcodeType::Ean8 ? code.mid(5, 2) : code.mid(7, 5));
            QVERIFY(b.genuine);
        }
    }
}

QTEST_GUILESS_MAIN(TestBarcodesPrefixIndex)
#include "test_barcodes_prefixindex.moc"
