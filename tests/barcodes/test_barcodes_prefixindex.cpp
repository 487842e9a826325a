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

// Every one-, two- and three-digit prefix, every longer one the rows hold, and texts the index
// does not hold: blanks, letters, four digits, non-ASCII digits, eight digits.
void TestBarcodesPrefixIndex::findsWhatTheRowsFind() {
    QFETCH(BarcodeType, type);
    const QStringList rows = PrefixRows(type);
    const PrefixIndex index(rows);
    QCOMPARE(index.rows(), rows);
    QCOMPARE(PrefixTable(type).rows(), rows);
    QStringList prefixes{"", " ", "46 ", "4a", "4601", "٤٦", "-", "00000000", "9620 "};
    for (int i = 0; i < 10; ++i)
        prefixes << QString::number(i);
    for (const QString& row : rows)
        for (const QString& word : row.split(u' '))
            if (word.size() > 3 && IsAllDigits(word))
                prefixes << word << word.chopped(1);
    for (int i = 0; i < 100; ++i)
        prefixes << QString::number(i).rightJustified(2, u'0');
    for (int i = 0; i < 1000; ++i)
        prefixes << QString::number(i).rightJustified(3, u'0');
    for (const QString& p : prefixes)
        QVERIFY2(index.rowOf(p) == searchRows(rows, p), qPrintable(p));
}

// Codes under every three-digit start, and under the longer prefixes the rows hold, as the
// check of a long list meets them.
void TestBarcodesPrefixIndex::decodesAsTheRows() {
    QFETCH(BarcodeType, type);
    const QStringList rows = PrefixRows(type);
    const int digits = DigitCount(type);
    QStringList starts;
    for (int start = 0; start < 1000; ++start)
        starts << QString::number(start).rightJustified(3, u'0');
    for (const QString& row : rows)
        for (const QString& word : row.split(u' '))
            if (word.size() > 3 && word.size() < digits && IsAllDigits(word))
                starts << word;
    for (const QString& start : starts) {
        QString code = start;
        code += QString(digits - 1 - start.size(), u'5');
        code += type == BarcodeType::Ean8 ? CheckDigitEan8(code) : CheckDigitEan13(code);
        // The longest prefix the rows hold wins.
        int row = -2;
        int prefixLength = 7;
        for (; prefixLength > 0; --prefixLength)
            if ((row = searchRows(rows, code.left(prefixLength))) >= 0)
                break;
        const int makerEnd = type == BarcodeType::Ean8 ? 5 : 7;
        for (bool licence : {false, true}) {
            const DecodeResult b = Decode(type, code, licence);
            const QString expected = row < 0 ? QStringLiteral("Нет сведений")
                                             : RowName(rows[row]) + QStringLiteral(" (") +
                                                   code.left(prefixLength) + u')' +
                                                   (licence ? TextUnderLicence : QString());
            QCOMPARE(b.country, expected);
            const QString maker = code.mid(prefixLength, std::max(0, makerEnd - prefixLength));
            QCOMPARE(b.maker, row < 0 || maker.isEmpty() ? QStringLiteral("Нет сведений") : maker);
            QCOMPARE(b.product, type == BarcodeType::Ean8 ? code.mid(5, 2) : code.mid(7, 5));
            QVERIFY(b.genuine);
        }
    }
}

QTEST_GUILESS_MAIN(TestBarcodesPrefixIndex)
#include "test_barcodes_prefixindex.moc"
