#include "barcodes/CheckDigits.h"
#include "barcodes/Compose.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"

#include <QTest>

using namespace barcodes;

namespace {
const QString Licence = QStringLiteral(" (изготовлен по лицензии)");
} // namespace

class TestBarcodesDecode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode_data();
    void decode();
    void decodeRefuses_data();
    void decodeRefuses();
    void decodeInputMessage();
    void makerLength_data();
    void makerLength();
    void rangePrefixes();
    void compose_data();
    void compose();
    void composeRefuses_data();
    void composeRefuses();
    void composeInputMessage();
    void everyComposedCodeDecodesGenuine_data();
    void everyComposedCodeDecodesGenuine();
};

void TestBarcodesDecode::decode_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("licence");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("genuine");

    QTest::newRow("EAN-13 Россия")
        << BarcodeType::Ean13 << "4601234567893" << false << "Россия (46)"
        << "01234"
        << "56789" << true;
    QTest::newRow("EAN-13 under licence") << BarcodeType::Ean13 << "4601234567893" << true
                                          << QStringLiteral("Россия (46)") + Licence << "01234"
                                          << "56789" << true;
    QTest::newRow("EAN-13 spaces around")
        << BarcodeType::Ean13 << "  4601234567893 " << false << "Россия (46)"
        << "01234"
        << "56789" << true;
    QTest::newRow("EAN-13 three-digit prefix")
        << BarcodeType::Ean13 << "4823456789012" << false << "Украина (482)"
        << "3456"
        << "78901" << false;
    QTest::newRow("EAN-13 prefix 00")
        << BarcodeType::Ean13 << "0012345678905" << false << "США (00)"
        << "12345"
        << "67890" << true;
    // No country to qualify, so no licence mark either.
    QTest::newRow("EAN-13 unknown prefix 472")
        << BarcodeType::Ean13 << "4721234567898" << true << "Нет сведений"
        << "Нет сведений"
        << "56789" << true;
    // GS1's seven-digit exception: no digit is left for a maker code.
    QTest::newRow("EAN-13 prefix 0000000") << BarcodeType::Ean13 << "0000000123457" << false
                                           << "Код для внутреннего пользования в компании (0000000)"
                                           << "Нет сведений"
                                           << "12345" << true;
    QTest::newRow("EAN-13 counterfeit")
        << BarcodeType::Ean13 << "4600000000003" << false << "Россия (46)"
        << "00000"
        << "00000" << false;
    // EAN-8 has its own maker and product lengths, check sum and table variant.
    QTest::newRow("EAN-8 Россия") << BarcodeType::Ean8 << "46012340" << false << "Россия (46)"
                                  << "012"
                                  << "34" << true;
    // RCN-8: an EAN-8 code beginning with 0 or 2 is numbered inside a company.
    QTest::newRow("EAN-8 0") << BarcodeType::Ean8 << "01234565" << true
                             << QStringLiteral("*Kод для внутреннего пользования (0)") + Licence
                             << "1234"
                             << "56" << true;
    QTest::newRow("EAN-8 00") << BarcodeType::Ean8 << "00123457" << false
                              << "*Kод для внутреннего пользования (0)"
                              << "0123"
                              << "45" << true;
    QTest::newRow("EAN-8 140 unknown") << BarcodeType::Ean8 << "14012341" << false << "Нет сведений"
                                       << "Нет сведений"
                                       << "34" << true;
    QTest::newRow("EAN-8 counterfeit") << BarcodeType::Ean8 << "46012347" << false << "Россия (46)"
                                       << "012"
                                       << "34" << false;
    QTest::newRow("UPC-12 under licence")
        << BarcodeType::Upc12 << "012345678905" << true
        << QStringLiteral("Не поддерживается") + Licence << "Не поддерживается"
        << "67890" << true;
    QTest::newRow("UPC-12 counterfeit")
        << BarcodeType::Upc12 << "012345678906" << false << "Не поддерживается"
        << "Не поддерживается"
        << "67890" << false;
}

void TestBarcodesDecode::decode() {
    QFETCH(BarcodeType, type);
    QFETCH(QString, typed);
    QFETCH(bool, licence);
    QFETCH(QString, country);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(bool, genuine);

    const DecodeResult r = Decode(type, typed, licence);
    QVERIFY(r.valid);
    QCOMPARE(r.type, type);
    QCOMPARE(r.licence, licence);
    QCOMPARE(r.digits, DigitCount(type));
    QCOMPARE(r.code, typed.trimmed());
    QCOMPARE(r.country, country);
    QCOMPARE(r.maker, maker);
    QCOMPARE(r.product, product);
    QCOMPARE(r.genuine, genuine);
    QCOMPARE(r.verdict, genuine ? QStringLiteral("Подлинный") : QStringLiteral("Поддельный"));

    // A table indexed afresh gives the same answer as the program's own.
    const DecodeResult withTable = Decode(type, typed, licence, PrefixIndex(PrefixRows(type)));
    QCOMPARE(withTable.country, r.country);
    QCOMPARE(withTable.maker, r.maker);
}

void TestBarcodesDecode::decodeRefuses_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("digits");
    QTest::newRow("12 digits for EAN-13") << BarcodeType::Ean13 << "460123456789" << 13;
    QTest::newRow("14 digits for EAN-13") << BarcodeType::Ean13 << "46012345678931" << 13;
    QTest::newRow("13 digits for EAN-8") << BarcodeType::Ean8 << "4601234567893" << 8;
    QTest::newRow("13 digits for UPC-12") << BarcodeType::Upc12 << "0123456789050" << 12;
    QTest::newRow("letter") << BarcodeType::Ean13 << "46012345678a3" << 13;
    QTest::newRow("inner space") << BarcodeType::Ean8 << "4601 234" << 8;
    QTest::newRow("tab is no space") << BarcodeType::Ean8 << "\t46012340" << 8;
    QTest::newRow("empty") << BarcodeType::Ean13 << "" << 13;
    QTest::newRow("spaces only") << BarcodeType::Upc12 << "            " << 12;
}

void TestBarcodesDecode::decodeRefuses() {
    QFETCH(BarcodeType, type);
    QFETCH(QString, typed);
    QFETCH(int, digits);
    const DecodeResult r = Decode(type, typed, true);
    QVERIFY(!r.valid);
    QCOMPARE(r.digits, digits);
    QVERIFY(r.country.isEmpty());
    QVERIFY(r.verdict.isEmpty());
}

void TestBarcodesDecode::decodeInputMessage() {
    QCOMPARE(DecodeInputMessage(13),
             QStringLiteral("Введите код из 13 цифр, не содержащий пробелов и букв!"));
    QCOMPARE(InputErrorTitle, QStringLiteral("Ошибка ввода"));
}

void TestBarcodesDecode::makerLength_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("maker");
    QTest::addColumn<int>("product");
    QTest::newRow("EAN-13, 2-digit prefix") << BarcodeType::Ean13 << "46" << 5 << 5;
    QTest::newRow("EAN-13, 3-digit prefix") << BarcodeType::Ean13 << "380" << 4 << 5;
    QTest::newRow("EAN-8, internal-use 0") << BarcodeType::Ean8 << "0" << 4 << 2;
    QTest::newRow("EAN-8, 2-digit prefix") << BarcodeType::Ean8 << "46" << 3 << 2;
    QTest::newRow("EAN-8, 3-digit prefix") << BarcodeType::Ean8 << "380" << 2 << 2;
    QTest::newRow("UPC-12 as EAN-13") << BarcodeType::Upc12 << "20" << 5 << 5;
}

void TestBarcodesDecode::makerLength() {
    QFETCH(BarcodeType, type);
    QFETCH(QString, prefix);
    QFETCH(int, maker);
    QFETCH(int, product);
    QCOMPARE(MakerLength(type, prefix), maker);
    QCOMPARE(ProductLength(type), product);
    QCOMPARE(MakerTotal(type), int(prefix.size()) + maker);
}

void TestBarcodesDecode::rangePrefixes() {
    const PrefixIndex& ean13 = PrefixTable(BarcodeType::Ean13);
    QCOMPARE(RangePrefixes(ean13, 0).size(), 11);
    QCOMPARE(RangePrefixes(ean13, 0).first(), QStringLiteral("00"));
    QCOMPARE(RangePrefixes(ean13, 0).last(), QStringLiteral("13"));
    QCOMPARE(RangePrefixes(ean13, 1).first(), QStringLiteral("20"));
    QCOMPARE(RangePrefixes(ean13, 8), (QStringList{"45", "49"}));
    QCOMPARE(RangePrefixes(ean13, 38), (QStringList{"600", "601"}));
    QCOMPARE(RangePrefixes(PrefixTable(BarcodeType::Ean8), 1), (QStringList{"0", "2"}));
    QCOMPARE(RangePrefixes(PrefixTable(BarcodeType::Ean8), 0),
             (QStringList{"10", "11", "12", "13"}));
    // ISBN never comes as 8 digits.
    QVERIFY(RangePrefixes(PrefixTable(BarcodeType::Ean8), 96).isEmpty());
    QVERIFY(RangePrefixes(ean13, -1).isEmpty());
    QVERIFY(RangePrefixes(ean13, int(ean13.rows().size())).isEmpty());
}

void TestBarcodesDecode::compose_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("code");
    QTest::newRow("internal use") << BarcodeType::Ean13 << "20"
                                  << "12345"
                                  << "67890"
                                  << "2012345678903";
    QTest::newRow("США: резерв на будущее 05") << BarcodeType::Ean13 << "05"
                                               << "12345"
                                               << "67890"
                                               << "0512345678900";
    QTest::newRow("Болгария 380") << BarcodeType::Ean13 << "380"
                                  << "1234"
                                  << "56789"
                                  << "3801234567898";
    QTest::newRow("EAN-8 internal use") << BarcodeType::Ean8 << "0"
                                        << "1234"
                                        << "56"
                                        << "01234565";
    QTest::newRow("EAN-8 Россия") << BarcodeType::Ean8 << "46"
                                  << "123"
                                  << "56"
                                  << "46123565";
}

void TestBarcodesDecode::compose() {
    QFETCH(BarcodeType, type);
    QFETCH(QString, prefix);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(QString, code);
    const ComposeResult r = Compose(type, prefix, maker, product);
    QVERIFY(r.ok());
    QCOMPARE(r.code, code);
}

void TestBarcodesDecode::composeRefuses_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("length");
    const int maker = int(ComposeError::Maker);
    const int product = int(ComposeError::Product);
    QTest::newRow("empty maker") << BarcodeType::Ean13 << "20"
                                 << ""
                                 << "67890" << maker << 5;
    QTest::newRow("letter in maker") << BarcodeType::Ean13 << "20"
                                     << "12a45"
                                     << "67890" << maker << 5;
    QTest::newRow("space in maker") << BarcodeType::Ean13 << "20"
                                    << "1234 "
                                    << "67890" << maker << 5;
    QTest::newRow("maker too long for 380") << BarcodeType::Ean13 << "380"
                                            << "12345"
                                            << "67890" << maker << 4;
    QTest::newRow("maker checked first") << BarcodeType::Ean13 << "20"
                                         << "1"
                                         << "" << maker << 5;
    QTest::newRow("short product") << BarcodeType::Ean13 << "20"
                                   << "12345"
                                   << "678" << product << 5;
    QTest::newRow("EAN-8 product too long") << BarcodeType::Ean8 << "46"
                                            << "123"
                                            << "567" << product << 2;
    QTest::newRow("EAN-8 letter in product") << BarcodeType::Ean8 << "0"
                                             << "1234"
                                             << "5x" << product << 2;
}

void TestBarcodesDecode::composeRefuses() {
    QFETCH(BarcodeType, type);
    QFETCH(QString, prefix);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    QFETCH(int, error);
    QFETCH(int, length);
    const ComposeResult r = Compose(type, prefix, maker, product);
    QVERIFY(!r.ok());
    QCOMPARE(int(r.error), error);
    QCOMPARE(r.length, length);
    QVERIFY(r.code.isEmpty());
}

void TestBarcodesDecode::composeInputMessage() {
    QCOMPARE(ComposeInputMessage(ComposeError::Maker, 5),
             QStringLiteral("Введите в поле ''Код компании-производителя'' код из 5 цифр, не "
                            "содержащий пробелов и букв!"));
    QCOMPARE(ComposeInputMessage(ComposeError::Product, 2),
             QStringLiteral("Введите в поле ''Код продукта'' код из 2 цифр, не содержащий "
                            "пробелов и букв!"));
    QVERIFY(ComposeInputMessage(ComposeError::None, 0).isEmpty());
}

void TestBarcodesDecode::everyComposedCodeDecodesGenuine_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::newRow("EAN-13") << BarcodeType::Ean13;
    QTest::newRow("EAN-8") << BarcodeType::Ean8;
}

// Composing and decoding agree on every prefix the range list offers: the code is genuine, from
// the range's country, and its maker and product come back as typed.
void TestBarcodesDecode::everyComposedCodeDecodesGenuine() {
    QFETCH(BarcodeType, type);
    const PrefixIndex& table = PrefixTable(type);
    const QStringList& rows = table.rows();
    for (int row = 0; row < rows.size(); ++row) {
        for (const QString& prefix : RangePrefixes(table, row)) {
            const QString maker = QStringLiteral("98765").left(MakerLength(type, prefix));
            const QString product = QStringLiteral("43210").left(ProductLength(type));
            const ComposeResult composed = Compose(type, prefix, maker, product);
            QVERIFY2(composed.ok(), qPrintable(prefix));
            const DecodeResult decoded = Decode(type, composed.code, false, table);
            QVERIFY2(decoded.valid && decoded.genuine, qPrintable(composed.code));
            QVERIFY2(decoded.country.startsWith(RowName(rows[row]) + QStringLiteral(" (")),
                     qPrintable(decoded.country));
            QCOMPARE(decoded.maker, maker);
            QCOMPARE(decoded.product, product);
        }
    }
}

QTEST_APPLESS_MAIN(TestBarcodesDecode)
#include "test_barcodes_decode.moc"
