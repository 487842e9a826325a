#include "SymbolModules.h"
#include "barcodes/BarPattern.h"
#include "barcodes/BarcodeType.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/PrefixTable.h"

#include <QSet>
#include <QTest>

using namespace barcodes;

class TestBarcodesCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlSum13_data();
    void controlSum13();
    void controlSum8_data();
    void controlSum8();
    void checkDigit_data();
    void checkDigit();
    void isOnlyNums_data();
    void isOnlyNums();
    void twoDigit_data();
    void twoDigit();
    void digitCount_data();
    void digitCount();
    void typeNamesAndLengths();

    void prefixRows();
    void prefixRun();
    void rowOfPrefix_data();
    void rowOfPrefix();
    void lookups13_data();
    void lookups13();
    void lookups8_data();
    void lookups8();
    void variantsDifferInRowsZeroAndOneOnly();
    void rangeOrder();
    void rowPrefixes();
    void rangeNamed_data();
    void rangeNamed();
    void rangeKeysDiffer();

    void moduleStrings_data();
    void moduleStrings();
    void upcDiffersOnlyInOuterModules();
    void digitModules_data();
    void digitModules();
    void parityPattern_data();
    void parityPattern();
};

// The check digit of GS1 General Specifications 7.9.1 (standard check digit calculation): from
// the right, the check digit counts once, then the digits three times and once in turn, so a
// genuine EAN-13 sums to a multiple of 10 with its odd positions once and its even positions
// three times. The sums are worked out by hand.
void TestBarcodesCore::controlSum13_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("sum");
    // GS1's worked example (gs1.org, "How to calculate a check digit manually").
    QTest::newRow("GS1 7.9.1 example 6291041500213") << "6291041500213" << 0;
    // 27 + 3 x 31 = 120.
    QTest::newRow("GS1 7.9.1 genuine 460") << "4601234567893" << 0;
    // 2 + 3 x 6 = 20.
    QTest::newRow("GS1 7.9.1 genuine internal") << "2000000000060" << 0;
    // 4 + 3 + 3 x 6 = 25.
    QTest::newRow("GS1 7.9.1 counterfeit") << "4600000000003" << 5;
    // A UPC-A code is the EAN-13 code with 0 in front: 30 + 3 x 20 = 90, then 91.
    QTest::newRow("GS1 7.9.1 upc genuine") << "0012345678905" << 0;
    QTest::newRow("GS1 7.9.1 upc counterfeit") << "0012345678906" << 1;
    // Beyond the standard, what the window makes of text that is no code: anything but a digit
    // counts as 0, so this sums as 4601234567803: 27 + 3 x 22 = 93.
    QTest::newRow("letters count as 0") << "46012345678X3" << 3;
    // Missing positions count as 0 too: 4 + 3 x 6 = 22.
    QTest::newRow("short text") << "46" << 2;
    QTest::newRow("after 13th ignored") << "46012345678939999" << 0;
}

void TestBarcodesCore::controlSum13() {
    QFETCH(QString, code);
    QFETCH(int, sum);
    QCOMPARE(ControlSum13(code), sum);
}

// GS1 General Specifications 7.9.1 for GTIN-8: the odd positions three times, the even ones
// once. Worked out by hand.
void TestBarcodesCore::controlSum8_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("sum");
    // 3 x (0 + 2 + 4 + 6) + 1 + 3 + 5 + 5 = 50.
    QTest::newRow("GS1 7.9.1 genuine") << "01234565" << 0;
    // 3 x (4 + 0 + 2 + 4) + 6 + 1 + 3 + 7 = 47.
    QTest::newRow("GS1 7.9.1 counterfeit") << "46012347" << 7;
    // 30 + 10 = 40.
    QTest::newRow("GS1 7.9.1 genuine 46") << "46012340" << 0;
    // 3 x (4 + 1 + 3 + 6) + 6 + 2 + 5 + 5 = 60.
    QTest::newRow("GS1 7.9.1 generated") << "46123565" << 0;
}

void TestBarcodesCore::controlSum8() {
    QFETCH(QString, code);
    QFETCH(int, sum);
    QCOMPARE(ControlSum8(code), sum);
}

// GS1 General Specifications 7.9.1: the check digit brings the weighted sum up to a multiple
// of 10. Worked out by hand, the sum of the other digits given with each.
void TestBarcodesCore::checkDigit_data() {
    QTest::addColumn<bool>("ean8");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("digit");
    // GS1's worked example: 57, so 3.
    QTest::newRow("GS1 7.9.1 example 629104150021") << false << "629104150021"
                                                    << "3";
    // 4 + 3 x 6 = 22, so 8.
    QTest::newRow("GS1 7.9.1 460...") << false << "460000000000"
                                      << "8";
    // 2 + 3 x 6 = 20, so 0.
    QTest::newRow("GS1 7.9.1 sum multiple of 10") << false << "200000000006"
                                                  << "0";
    QTest::newRow("GS1 7.9.1 13th ignored") << false << "4600000000003"
                                            << "8";
    // 27 + 3 x 20 = 87, so 3.
    QTest::newRow("GS1 7.9.1 generated at load") << false << "201234567890"
                                                 << "3";
    // 3 x (4 + 0 + 2 + 4) + 6 + 1 + 3 = 40, so 0.
    QTest::newRow("GS1 7.9.1 ean8 4601234") << true << "4601234"
                                            << "0";
    // 3 x (0 + 2 + 4 + 6) + 1 + 3 + 5 = 45, so 5.
    QTest::newRow("GS1 7.9.1 ean8 internal") << true << "0123456"
                                             << "5";
    QTest::newRow("GS1 7.9.1 ean8 8th ignored") << true << "01234569"
                                                << "5";
}

void TestBarcodesCore::checkDigit() {
    QFETCH(bool, ean8);
    QFETCH(QString, code);
    QFETCH(QString, digit);
    const QString d = ean8 ? CheckDigitEan8(code) : CheckDigitEan13(code);
    QCOMPARE(d, digit);
    const QString full = code.left(ean8 ? 7 : 12) + d;
    QCOMPARE(ean8 ? ControlSum8(full) : ControlSum13(full), 0);
}

void TestBarcodesCore::isOnlyNums_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("digits") << "0123456789" << true;
    QTest::newRow("inner space") << "46 01" << false;
    QTest::newRow("letter") << "46a1" << false;
    QTest::newRow("minus") << "-461" << false;
    QTest::newRow("point") << "46.1" << false;
    QTest::newRow("arabic-indic digit") << QStringLiteral("46\u0661") << false;
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF14") << false;
}

void TestBarcodesCore::isOnlyNums() {
    QFETCH(QString, text);
    QFETCH(bool, result);
    QCOMPARE(IsAllDigits(text), result);
}

void TestBarcodesCore::twoDigit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("7 between spaces") << " 7 "
                                      << "07";
    QTest::newRow("46") << "46"
                        << "46";
    QTest::newRow("380") << "380"
                         << "380";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("spaces only") << "   "
                                 << "";
    QTest::newRow("0") << "0"
                       << "00";
}

void TestBarcodesCore::twoDigit() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(TwoDigitForm(text), result);
}

void TestBarcodesCore::digitCount_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<int>("count");
    QTest::newRow("EAN-13") << BarcodeType::Ean13 << 13;
    QTest::newRow("EAN-8") << BarcodeType::Ean8 << 8;
    QTest::newRow("UPC-12") << BarcodeType::Upc12 << 12;
}

void TestBarcodesCore::digitCount() {
    QFETCH(BarcodeType, type);
    QFETCH(int, count);
    QCOMPARE(DigitCount(type), count);
    QCOMPARE(TypeForLength(count), type);
}

void TestBarcodesCore::typeNamesAndLengths() {
    QCOMPARE(TypeName(BarcodeType::Ean13), QStringLiteral("EAN-13"));
    QCOMPARE(TypeName(BarcodeType::Ean8), QStringLiteral("EAN-8"));
    QCOMPARE(TypeName(BarcodeType::Upc12), QStringLiteral("UPC-12"));
    for (BarcodeType type : AllTypes)
        QCOMPARE(TypeNamed(TypeName(type).toLower()), type);
    QCOMPARE(TypeNamed(QStringLiteral("ISBN")), std::nullopt);
    QCOMPARE(TypeNamed(QString()), std::nullopt);
    // Any other length is judged as the first type.
    for (qsizetype length : {0, 1, 7, 9, 11, 14, 100})
        QCOMPARE(TypeForLength(length), BarcodeType::Ean13);
}

// Rows as GS1's list of prefixes has them (GS1 "GS1 Company Prefix", 2025-03-23); rows 0 to 96
// keep their numbers, the rows that were right keep their text.
void TestBarcodesCore::prefixRows() {
    const QStringList t = PrefixRows(BarcodeType::Ean13);
    QCOMPARE(t.size(), 137);
    // GS1 US: 000-019, 030-039, 060-139.
    QCOMPARE(t[0], QStringLiteral(" 00 01 03 06 07 08 09 10 11 12 13 - США"));
    // Restricted circulation within a region: 200-299.
    QCOMPARE(t[1], QStringLiteral(" 20 21 22 23 24 25 26 27 28 29 - *Kод для внутреннего "
                                  "пользования"));
    QCOMPARE(t[1][QStringLiteral(" 20 21 22 23 24 25 26 27 28 29 - *").size()], QChar(u'K'));
    QCOMPARE(t[2], QStringLiteral(" 30 31 32 33 34 35 36 37 - Франция")); // GS1 France 300-379
    QCOMPARE(t[7], QStringLiteral(" 40 41 42 43 440 - Германия"));        // GS1 Germany 400-440
    QCOMPARE(t[8], QStringLiteral(" 45 49 - Япония"));                    // GS1 Japan
    QCOMPARE(t[9], QStringLiteral(" 46 - Россия"));                       // GS1 Russia 460-469
    QCOMPARE(t[38], QStringLiteral(" 600 601 - ЮАР"));                    // GS1 South Africa
    QCOMPARE(t[53], QStringLiteral(" 680 681 690 691 692 693 694 695 696 697 698 699 - Китай"));
    QCOMPARE(t[55], QStringLiteral(" 729 - Израиль"));                      // GS1 Israel
    QCOMPARE(t[76], QStringLiteral(" 80 81 82 83 - Италия"));               // GS1 Italy 800-839
    QCOMPARE(t[81], QStringLiteral(" 860 - Сербия"));                       // GS1 Serbia
    QCOMPARE(t[92], QStringLiteral(" 93 - Австралия"));                     // GS1 Australia
    QCOMPARE(t[96], QStringLiteral(" 978 979 - ISBN - Книжная продукция")); // Bookland (ISBN)

    // EAN-8 by GS1's rule: 0 and 2 internal use (RCN-8); GTIN-8 of 100-139 for GS1 US.
    const QStringList e8 = PrefixRows(BarcodeType::Ean8);
    QCOMPARE(e8[0], QStringLiteral(" 10 11 12 13 - США"));
    QCOMPARE(e8[1], QStringLiteral(" 0 2 - *Kод для внутреннего пользования"));
    QCOMPARE(e8[96], QStringLiteral(" - ISBN - Книжная продукция"));
}

void TestBarcodesCore::prefixRun() {
    QCOMPARE(PrefixRun(30, 37), QStringLiteral(" 30 31 32 33 34 35 36 37"));
    QCOMPARE(PrefixRun(0, 2), QStringLiteral(" 00 01 02"));
    QCOMPARE(PrefixRun(5, 4), QString());
}

void TestBarcodesCore::rowOfPrefix_data() {
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("row");
    const BarcodeType ean13 = BarcodeType::Ean13;
    const BarcodeType ean8 = BarcodeType::Ean8;
    QTest::newRow("45 in row 8") << ean13 << "45" << 8;
    QTest::newRow("49 in row 8") << ean13 << "49" << 8;
    QTest::newRow("38 is not 380") << ean13 << "38" << -2;
    QTest::newRow("380") << ean13 << "380" << 3;
    QTest::newRow("978") << ean13 << "978" << 96;
    QTest::newRow("00 standard") << ean13 << "00" << 0;
    QTest::newRow("00 ean8") << ean8 << "00" << -2;
    QTest::newRow("0 ean8") << ean8 << "0" << 1;
    QTest::newRow("2 ean8") << ean8 << "2" << 1;
    QTest::newRow("0 standard") << ean13 << "0" << -2;
    QTest::newRow("978 ean8") << ean8 << "978" << -2;
    QTest::newRow("9625 four digits") << ean13 << "9625" << PrefixTable(ean13).rowOf("9626");
    QTest::newRow("962 alone is none") << ean13 << "962" << -2;
    QTest::newRow("0000000 seven digits") << ean13 << "0000000" << PrefixTable(ean13).rowOf("04");
    QTest::newRow("0000001 is none") << ean13 << "0000001" << -2;
    QTest::newRow("empty prefix") << ean13 << "" << -2;
}

void TestBarcodesCore::rowOfPrefix() {
    QFETCH(BarcodeType, type);
    QFETCH(QString, prefix);
    QFETCH(int, row);
    QCOMPARE(PrefixTable(type).rowOf(prefix), row);
    QCOMPARE(PrefixIndex(PrefixRows(type)).rowOf(prefix), row);
    if (prefix.size() > 3)
        QVERIFY(row >= 0 || prefix == u"0000001");
}

void TestBarcodesCore::lookups13_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::newRow("Россия") << "4601234567893"
                            << "46"
                            << "Россия"
                            << "01234"
                            << "56789";
    QTest::newRow("Украина") << "4823456789012"
                             << "482"
                             << "Украина"
                             << "3456"
                             << "78901";
    QTest::newRow("001 GS1 US") << "0012345678905"
                                << "00"
                                << "США"
                                << "12345"
                                << "67890";
    QTest::newRow("0001 GS1 US") << "0001234567890"
                                 << "00"
                                 << "США"
                                 << "01234"
                                 << "56789";
    QTest::newRow("0000000 restricted circulation within a company")
        << "0000000123457"
        << "0000000"
        << "Код для внутреннего пользования в компании"
        << ""
        << "12345";
    QTest::newRow("0000012 unused, a GTIN-8 in 13 digits")
        << "0000012345670"
        << "00000"
        << "Не используется: совпал бы с кодом EAN-8"
        << "12"
        << "34567";
    QTest::newRow("20") << "2012345678903"
                        << "20"
                        << "*Kод для внутреннего пользования"
                        << "12345"
                        << "67890";
    QTest::newRow("29") << "2912345678903"
                        << "29"
                        << "*Kод для внутреннего пользования"
                        << "12345"
                        << "67890";
    QTest::newRow("450") << "4501234567890"
                         << "45"
                         << "Япония"
                         << "01234"
                         << "56789";
    QTest::newRow("490") << "4901234567890"
                         << "49"
                         << "Япония"
                         << "01234"
                         << "56789";
    QTest::newRow("470 GS1 Kyrgyzstan") << "4701234567890"
                                        << "470"
                                        << "Киргизия"
                                        << "1234"
                                        << "56789";
    QTest::newRow("472 unassigned") << "4721234567890"
                                    << ""
                                    << ""
                                    << ""
                                    << "56789";
    QTest::newRow("473 unassigned") << "4731234567890"
                                    << ""
                                    << ""
                                    << ""
                                    << "56789";
    QTest::newRow("471") << "4711234567890"
                         << "471"
                         << "Тайвань"
                         << "1234"
                         << "56789";
    QTest::newRow("977 ISSN") << "9771234567890"
                              << "977"
                              << "ISSN - Периодические издания"
                              << "1234"
                              << "56789";
    QTest::newRow("978") << "9781234567890"
                         << "978"
                         << "ISBN - Книжная продукция"
                         << "1234"
                         << "56789";
    QTest::newRow("9791 ISBN") << "9791234567890"
                               << "979"
                               << "ISBN - Книжная продукция"
                               << "1234"
                               << "56789";
    QTest::newRow("9790 ISMN") << "9790234567890"
                               << "9790"
                               << "ISMN - Нотные издания"
                               << "234"
                               << "56789";
    QTest::newRow("690") << "6901234567890"
                         << "690"
                         << "Китай"
                         << "1234"
                         << "56789";
    QTest::newRow("696 GS1 China") << "6961234567890"
                                   << "696"
                                   << "Китай"
                                   << "1234"
                                   << "56789";
    QTest::newRow("ЮАР") << "6011234567890"
                         << "601"
                         << "ЮАР"
                         << "1234"
                         << "56789";
    QTest::newRow("441 unassigned") << "4411234567890"
                                    << ""
                                    << ""
                                    << ""
                                    << "56789";
}

void TestBarcodesCore::lookups13() {
    QFETCH(QString, code);
    QFETCH(QString, prefix);
    QFETCH(QString, name);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    const PrefixIndex& table = PrefixTable(BarcodeType::Ean13);
    QCOMPARE(CodePrefix(table, code), prefix);
    QCOMPARE(PrefixName(table, prefix), name);
    QCOMPARE(MakerCode13(table, code), maker);
    QCOMPARE(ProductCode13(code), product);
}

void TestBarcodesCore::lookups8_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("product");
    QTest::newRow("01234565 RCN-8") << "01234565"
                                    << "0"
                                    << "*Kод для внутреннего пользования"
                                    << "1234"
                                    << "56";
    QTest::newRow("00 RCN-8") << "00123457"
                              << "0"
                              << "*Kод для внутреннего пользования"
                              << "0123"
                              << "45";
    QTest::newRow("46012340") << "46012340"
                              << "46"
                              << "Россия"
                              << "012"
                              << "34";
    QTest::newRow("482") << "48212345"
                         << "482"
                         << "Украина"
                         << "12"
                         << "34";
    QTest::newRow("unknown 14") << "14345678"
                                << ""
                                << ""
                                << ""
                                << "67";
}

void TestBarcodesCore::lookups8() {
    QFETCH(QString, code);
    QFETCH(QString, prefix);
    QFETCH(QString, name);
    QFETCH(QString, maker);
    QFETCH(QString, product);
    const PrefixIndex& table = PrefixTable(BarcodeType::Ean8);
    QCOMPARE(CodePrefix(table, code), prefix);
    QCOMPARE(PrefixName(table, prefix), name);
    QCOMPARE(MakerCode8(table, code), maker);
    QCOMPARE(ProductCode8(code), product);
}

// The variants share every row's number and name; the EAN-8 one holds only what a GTIN-8 or an
// RCN-8 may begin with.
void TestBarcodesCore::variantsDifferInRowsZeroAndOneOnly() {
    const QStringList a = PrefixRows(BarcodeType::Ean13);
    const QStringList b = PrefixRows(BarcodeType::Ean8);
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        QCOMPARE(RowName(a[i]), RowName(b[i]));
        for (const QString& prefix : RowPrefixes(b[i])) {
            if (i == InternalUseRow)
                continue;
            QVERIFY2(RowPrefixes(a[i]).contains(prefix), qPrintable(b[i]));
            QVERIFY(!prefix.startsWith(u'0') && !prefix.startsWith(u'2'));
            QVERIFY(prefix.leftJustified(3, u'0').left(3).toInt() < 977);
        }
    }
    QCOMPARE(PrefixRows(BarcodeType::Upc12), a);
    QCOMPARE(CodePrefix(PrefixTable(BarcodeType::Ean13), "0012345678905"), QStringLiteral("00"));
    QCOMPARE(CodePrefix(PrefixTable(BarcodeType::Ean8), "00123457"), QStringLiteral("0"));
}

// The entries of the specification's range list that GS1's list still bears out, in their
// order; the new entries fall in between.
void TestBarcodesCore::rangeOrder() {
    const PrefixIndex& table = PrefixTable(BarcodeType::Ean13);
    const std::vector<int> order = RangeOrder(table);
    QCOMPARE(order.size(), size_t(table.rows().size()));
    QCOMPARE(QSet<int>(order.begin(), order.end()).size(), table.rows().size());
    QStringList names;
    for (int row : order)
        names << RowName(table.rows()[row]);
    QCOMPARE(order[0], InternalUseRow);
    QCOMPARE(names.mid(0, 5),
             QStringList({"*Kод для внутреннего пользования", "ISBN - Книжная продукция",
                          "ISMN - Нотные издания", "ISSN - Периодические издания", "Австралия"}));
    QCOMPARE(names.last(), QStringLiteral("Япония"));
    const QStringList kept{
        "*Kод для внутреннего пользования",
        "ISBN - Книжная продукция",
        "Австралия",
        "Австрия",
        "Азербайджан",
        "Алжир",
        "Аргентина",
        "Армения",
        "Беларусь",
        "Болгария",
        "Боливия",
        "Босния и Герцеговина",
        "Бразилия",
        "Великобритания",
        "Венгрия",
        "Венесуэла",
        "Вьетнам",
        "Гватемала",
        "Германия",
        "Гондурас",
        "Гонконг",
        "Греция",
        "Грузия",
        "Дания",
        "Доминиканская Республика",
        "Египет",
        "Израиль",
        "Индия",
        "Индонезия",
        "Иордания",
        "Иран",
        "Ирландия",
        "Исландия",
        "Испания",
        "Италия",
        "Казахстан",
        "Кения",
        "Кипр",
        "Китай",
        "Колумбия",
        "Коста-Рика",
        "Куба",
        "Кувейт",
        "Латвия",
        "Ливан",
        "Ливия",
        "Литва",
        "Маврикий",
        "Макао",
        "Малайзия",
        "Мальта",
        "Марокко",
        "Мексика",
        "Молдова",
        "Нидерланды",
        "Никарагуа",
        "Новая Зеландия",
        "Норвегия",
        "Панама",
        "Парагвай",
        "Перу",
        "Польша",
        "Россия",
        "Румыния",
        "Сальвадор",
        "Саудовская Аравия",
        "Сингапур",
        "Сирия",
        "Словакия",
        "Словения",
        "Тайвань",
        "Тунис",
        "Турция",
        "Узбекистан",
        "Украина",
        "Уругвай",
        "Филиппины",
        "Финляндия",
        "Франция",
        "Хорватия",
        "Чехия",
        "Чили",
        "Швейцария",
        "Швеция",
        "Шри-Ланка",
        "Эквадор",
        "Эстония",
        "Япония",
    };
    qsizetype at = 0;
    for (const QString& name : kept) {
        const qsizetype found = names.indexOf(name, at);
        QVERIFY2(found >= 0, qPrintable(name));
        at = found + 1;
    }
    // Case-blind Russian order holds for every neighbouring pair.
    for (qsizetype i = 1; i < names.size(); ++i)
        QVERIFY2(RussianLess(names[i - 1], names[i]), qPrintable(names[i - 1] + " < " + names[i]));
    QVERIFY(names.indexOf("КНДР") < names.indexOf("Республика Корея"));

    // EAN-8 offers no range that a GTIN-8 or RCN-8 cannot begin with.
    const PrefixIndex& ean8 = PrefixTable(BarcodeType::Ean8);
    QStringList names8;
    for (int row : RangeOrder(ean8))
        names8 << RowName(ean8.rows()[row]);
    for (const char* gone :
         {"ISBN - Книжная продукция", "ISSN - Периодические издания", "ISMN - Нотные издания",
          "Купон", "Чек на возврат денег", "Код для внутреннего пользования в компании",
          "США: резерв на будущее"})
        QVERIFY2(!names8.contains(QString::fromUtf8(gone)), gone);
    QCOMPARE(names8.first(), QStringLiteral("*Kод для внутреннего пользования"));
    QVERIFY(names8.contains(QStringLiteral("США")));
}

void TestBarcodesCore::rowPrefixes() {
    const QStringList baza = PrefixRows(BarcodeType::Ean13);
    QCOMPARE(RowPrefixes(baza[0]).size(), 11);
    QCOMPARE(RowPrefixes(baza[0]).first(), QStringLiteral("00"));
    QCOMPARE(RowPrefixes(baza[0])[3], QStringLiteral("06"));
    QCOMPARE(RowPrefixes(baza[96]), QStringList({"978", "979"}));
    QCOMPARE(RowPrefixes(PrefixRows(BarcodeType::Ean8)[1]), QStringList({"0", "2"}));
    // Seven digits leave no maker code: looked up, not offered.
    const PrefixIndex& table = PrefixTable(BarcodeType::Ean13);
    const int company = table.rowOf("04");
    QVERIFY(RowPrefixes(table.rows()[company]).contains("0000000"));
    QCOMPARE(RangePrefixes(table, company), QStringList{"04"});
}

void TestBarcodesCore::rangeNamed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("Latin K, star") << "*Kод для внутреннего пользования"
                                   << "*Kод для внутреннего пользования";
    QTest::newRow("Cyrillic К, no star") << "Код для внутреннего пользования"
                                         << "*Kод для внутреннего пользования";
    QTest::newRow("Cyrillic К, star") << "*Код для внутреннего пользования"
                                      << "*Kод для внутреннего пользования";
    QTest::newRow("small letters") << "код для внутреннего пользования"
                                   << "*Kод для внутреннего пользования";
    QTest::newRow("capitals, blanks") << "  КОД  ДЛЯ ВНУТРЕННЕГО ПОЛЬЗОВАНИЯ "
                                      << "*Kод для внутреннего пользования";
    QTest::newRow("Latin small k") << "kод для внутреннего пользования"
                                   << "*Kод для внутреннего пользования";
    QTest::newRow("another range of the same start")
        << "код для внутреннего пользования в компании"
        << "Код для внутреннего пользования в компании";
    QTest::newRow("россия") << "россия"
                            << "Россия";
    QTest::newRow("isbn in small letters") << "isbn - книжная продукция"
                                           << "ISBN - Книжная продукция";
    QTest::newRow("ISBN with a Cyrillic В") << "ISВN - Книжная продукция"
                                            << "ISBN - Книжная продукция";
    QTest::newRow("apostrophe, small letters") << "кот-д’ивуар"
                                               << "Кот-д’Ивуар";
    QTest::newRow("old name") << "США, Канада"
                              << "";
    QTest::newRow("part of a name") << "Корея"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBarcodesCore::rangeNamed() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    const PrefixIndex& table = PrefixTable(BarcodeType::Ean13);
    const int row = RangeNamed(table, typed);
    QCOMPARE(row < 0 ? QString() : RowName(table.rows()[row]), name);
}

// No two ranges are the same name as typed.
void TestBarcodesCore::rangeKeysDiffer() {
    const PrefixIndex& table = PrefixTable(BarcodeType::Ean13);
    QSet<QString> keys;
    for (int row : RangeOrder(table))
        keys.insert(RangeNameKey(RowName(table.rows()[row])));
    QCOMPARE(keys.size(), qsizetype(RangeOrder(table).size()));
}

// Whole symbols, worked out from ISO/IEC 15420:2009 Tables 1 and 3 and its guard patterns (see
// SymbolModules.h).
void TestBarcodesCore::moduleStrings_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("modules");
    QTest::newRow("ISO/IEC 15420 EAN-13") << "EAN-13"
                                          << "4601234567893" << symbols::Ean13_4601234567893;
    QTest::newRow("ISO/IEC 15420 EAN-8") << "EAN-8"
                                         << "46012340" << symbols::Ean8_46012340;
    QTest::newRow("ISO/IEC 15420 UPC-A") << "UPC-12"
                                         << "012345678905" << symbols::Upc12_012345678905;
}

void TestBarcodesCore::moduleStrings() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(QString, modules);
    const QString got = type == "EAN-13"  ? Ean13Modules(code)
                        : type == "EAN-8" ? Ean8Modules(code)
                                          : Upc12Modules(code);
    QCOMPARE(got, modules);
    QCOMPARE(got.size(), type == "EAN-8" ? 67 : 95);
}

void TestBarcodesCore::upcDiffersOnlyInOuterModules() {
    const QString upc = Upc12Modules("012345678905");
    const QString ean = Ean13Modules("0012345678905");
    QCOMPARE(upc.mid(10, 75), ean.mid(10, 75));
    QCOMPARE(upc.left(10), RaisedToGuards(ean.left(10)));
    QCOMPARE(upc.right(10), RaisedToGuards(ean.right(10)));
    QCOMPARE(RaisedToGuards("0110210"), QStringLiteral("0220220"));
}

// The digits in number sets A, B and C: ISO/IEC 15420:2009 Table 1, GS1 General
// Specifications 5.2.1.2.1 (symbol character encodation); set X stands for the guard patterns
// of ISO/IEC 15420 (normal guard bar pattern 101 at the start and end, centre guard 01010),
// drawn at guard height.
void TestBarcodesCore::digitModules_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("ISO/IEC 15420 Table 1: 0 A") << 0 << "A"
                                                << "0001101";
    QTest::newRow("ISO/IEC 15420 Table 1: 0 B") << 0 << "B"
                                                << "0100111";
    QTest::newRow("ISO/IEC 15420 Table 1: 0 C") << 0 << "C"
                                                << "1110010";
    QTest::newRow("ISO/IEC 15420 Table 1: 1 A") << 1 << "A"
                                                << "0011001";
    QTest::newRow("ISO/IEC 15420 Table 1: 1 B") << 1 << "B"
                                                << "0110011";
    QTest::newRow("ISO/IEC 15420 Table 1: 1 C") << 1 << "C"
                                                << "1100110";
    QTest::newRow("ISO/IEC 15420 Table 1: 7 A") << 7 << "A"
                                                << "0111011";
    QTest::newRow("ISO/IEC 15420 Table 1: 8 B") << 8 << "B"
                                                << "0001001";
    QTest::newRow("ISO/IEC 15420 Table 1: 9 C") << 9 << "C"
                                                << "1110100";
    QTest::newRow("ISO/IEC 15420 normal guard, start") << 1 << "X"
                                                       << "202";
    QTest::newRow("ISO/IEC 15420 centre guard") << 2 << "X"
                                                << "02020";
    QTest::newRow("ISO/IEC 15420 normal guard, end") << 3 << "X"
                                                     << "202";
    // No such pattern: nothing.
    QTest::newRow("X 0") << 0 << "X"
                         << "";
    QTest::newRow("X 5") << 5 << "X"
                         << "";
    QTest::newRow("X 9") << 9 << "X"
                         << "";
    QTest::newRow("D") << 3 << "D"
                       << "";
    QTest::newRow("lower a") << 3 << "a"
                             << "";
    QTest::newRow("empty set") << 3 << ""
                               << "";
}

void TestBarcodesCore::digitModules() {
    QFETCH(int, digit);
    QFETCH(QString, set);
    QFETCH(QString, pattern);
    QCOMPARE(DigitModules(digit, set), pattern);
}

// The number sets of the left half of EAN-13, chosen by its leading digit: ISO/IEC 15420:2009
// Table 3.
void TestBarcodesCore::parityPattern_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("sets");
    const char* table3[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                              "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
    for (int d = 0; d < 10; ++d)
        QTest::addRow("ISO/IEC 15420 Table 3: leading %d", d)
            << d << QString::fromLatin1(table3[d]);
}

void TestBarcodesCore::parityPattern() {
    QFETCH(int, digit);
    QFETCH(QString, sets);
    QCOMPARE(ParityPattern(digit), sets);
}

QTEST_APPLESS_MAIN(TestBarcodesCore)
#include "test_barcodes_core.moc"
