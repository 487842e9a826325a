#include "barcodes/ApplicationIdentifiers.h"
#include "barcodes/BarcodeType.h"
#include "barcodes/Decode.h"
#include "barcodes/ElementString.h"
#include "barcodes/ElementValue.h"
#include "barcodes/Gs1Dates.h"

#include <QTest>

using namespace barcodes;
using namespace barcodes::gs1;

// Element strings as GS1 defines them: the General Specifications (GS1 GenSpec) sections and
// the rows of the Barcode Syntax Dictionary's AI table (AI, format, separator) each case checks.
namespace {

const QString GS = QStringLiteral("\x1d");

// "01=…|21=…": the elements as AI=value, in order.
QString elementsOf(const ElementString& parsed) {
    QStringList parts;
    for (const Element& e : parsed.elements)
        parts.append(QString::fromLatin1(e.row->ai) + u'=' + e.value);
    return parts.join(u'|');
}

const QDate Today(2026, 12, 18);

} // namespace

class TestBarcodesGs1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aiTable_data();
    void aiTable();
    void meanings_data();
    void meanings();
    void parse_data();
    void parse();
    void faults_data();
    void faults();
    void explain_data();
    void explain();
    void gtinDecodedAsTheDecodingPage_data();
    void gtinDecodedAsTheDecodingPage();
    void century_data();
    void century();
    void visibleControls();
};

void TestBarcodesGs1::aiTable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ai");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<QString>("format");
    // Rows of the AI table; "separator" is its "FNC1 required" column (GenSpec 7.8.5: the AIs of
    // predefined length need none).
    QTest::newRow("00 SSCC") << "00123"
                             << "00" << false << "N2+N18";
    QTest::newRow("01 GTIN") << "0104601234567893"
                             << "01" << false << "N2+N14";
    QTest::newRow("10 batch") << "10ABC"
                              << "10" << true << "N2+X..20";
    QTest::newRow("17 expiry") << "17260331"
                               << "17" << false << "N2+N6";
    QTest::newRow("21 serial") << "21x"
                               << "21" << true << "N2+X..20";
    QTest::newRow("235 TPX, three digits") << "235x"
                                           << "235" << true << "N3+X..28";
    QTest::newRow("3103 net kg, four digits") << "3103000750"
                                              << "3103" << false << "N4+N6";
    QTest::newRow("422 origin") << "422643"
                                << "422" << true << "N3+N3";
    QTest::newRow("8005 price per unit") << "8005001250"
                                         << "8005" << true << "N4+N6";
    QTest::newRow("93 internal") << "93abcd"
                                 << "93" << true << "N2+X..90";
}

void TestBarcodesGs1::aiTable() {
    QFETCH(QString, text);
    QFETCH(QString, ai);
    QFETCH(bool, separator);
    QFETCH(QString, format);
    const AiRow* row = AiAtStart(text);
    QVERIFY(row);
    QCOMPARE(QString::fromLatin1(row->ai), ai);
    QCOMPARE(row->separator, separator);
    QCOMPARE(QString::fromLatin1(row->format), format);
    QCOMPARE(AiNamed(ai), row);
}

void TestBarcodesGs1::meanings_data() {
    QTest::addColumn<QString>("ai");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("01") << "01"
                        << "Код товара (GTIN)";
    QTest::newRow("17") << "17"
                        << "Годен до";
    QTest::newRow("3103, a family member") << "3103"
                                           << "Масса нетто, кг";
    QTest::newRow("3300 logistic weight") << "3300"
                                          << "Масса брутто, кг";
    QTest::newRow("8005") << "8005"
                          << "Цена за единицу измерения";
    // Without a Russian meaning: GS1's English title, as the AI table gives it.
    QTest::newRow("4300 English") << "4300"
                                  << "Ship-to / Deliver-to company name";
    QTest::newRow("7001 English") << "7001"
                                  << "NATO Stock Number (NSN)";
}

void TestBarcodesGs1::meanings() {
    QFETCH(QString, ai);
    QFETCH(QString, meaning);
    const AiRow* row = AiNamed(ai);
    QVERIFY(row);
    QCOMPARE(AiMeaning(*row), meaning);
}

void TestBarcodesGs1::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("elements");
    const int raw = int(Form::Raw);
    const int bracketed = int(Form::Bracketed);
    const int link = int(Form::DigitalLink);

    // GenSpec 7.8.5: predefined-length AIs (01, 17, 3103) follow each other without separators.
    QTest::newRow("fixed lengths in a row") << "010460123456789317260331"
                                               "3103000750"
                                            << raw << "01=04601234567893|17=260331|3103=000750";
    // GenSpec 7.8.6: a variable-length value (10) ends with a separator before the next AI.
    QTest::newRow("variable value ended by GS") << "0104601234567893"
                                                   "10AB-12/3" +
                                                       GS + "17260331"
                                                << raw << "01=04601234567893|10=AB-12/3|17=260331";
    QTest::newRow("last variable value needs no GS")
        << "010460123456789321ABCdef123" << raw << "01=04601234567893|21=ABCdef123";
    // AI 8005 is fixed in length (N4+N6) but needs its separator like a variable one.
    QTest::newRow("8005 ended by GS")
        << "8005001250" + GS + "0104601234567893" << raw << "8005=001250|01=04601234567893";
    QTest::newRow("symbology identifier ]d2 and a leading GS")
        << "]d2" + GS + "0104601234567893" << raw << "01=04601234567893";
    QTest::newRow("GS1 QR identifier ]Q3") << "]Q30104601234567893" << raw << "01=04601234567893";
    QTest::newRow("a GS after a fixed value is allowed")
        << "0104601234567893" + GS + "21X" << raw << "01=04601234567893|21=X";
    QTest::newRow("the visible sign of GS") << QStringLiteral("0104601234567893"
                                                              "10AB\u241d"
                                                              "17260331")
                                            << raw << "01=04601234567893|10=AB|17=260331";
    QTest::newRow("line end of a scanner after it") << "0104601234567893\r\n"
                                                    << raw << "01=04601234567893";
    QTest::newRow("CSET 82 punctuation in a serial (AI 21, X..20)")
        << "0104601234567893"
           "21!\"%&'()*+,-./:;<=>?"
        << raw << "01=04601234567893|21=!\"%&'()*+,-./:;<=>?";
    QTest::newRow("a GS1 marking code, four groups")
        << "0104601234567893"
           "21AbCdEfGhIjKlM" +
               GS + "91EE05" + GS + "92" + QString(44, u'z')
        << raw << "01=04601234567893|21=AbCdEfGhIjKlM|91=EE05|92=" + QString(44, u'z');

    // The human-readable form (GenSpec 4.15): AIs in parentheses.
    QTest::newRow("bracketed") << "(01)04601234567893(21)ABC(17)260331" << bracketed
                               << "01=04601234567893|21=ABC|17=260331";
    QTest::newRow("bracketed with blanks")
        << "(01) 04601234567893 (10) AB12" << bracketed << "01=04601234567893|10=AB12";
    QTest::newRow("parentheses inside a value")
        << "(01)04601234567893(21)A(B)(91)EE05" << bracketed << "01=04601234567893|21=A(B)|91=EE05";

    // GS1 Digital Link: the key and its qualifiers in the path, further AIs in the query.
    QTest::newRow("Digital Link")
        << "https://id.gs1.org/01/04601234567893/21/ABC%2F1?17=260331&linkType=all" << link
        << "01=04601234567893|21=ABC/1|17=260331";
    QTest::newRow("Digital Link under a path of its own")
        << "https://shop.example/p/q/01/04601234567893/10/L1" << link << "01=04601234567893|10=L1";
}

void TestBarcodesGs1::parse() {
    QFETCH(QString, text);
    QFETCH(int, form);
    QFETCH(QString, elements);
    const ElementString parsed = ParseElementString(text);
    QVERIFY2(!parsed.fault, qPrintable(parsed.fault ? parsed.fault->message : QString()));
    QVERIFY(parsed.ok());
    QCOMPARE(int(parsed.form), form);
    QCOMPARE(elementsOf(parsed), elements);
}

void TestBarcodesGs1::faults_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");   // from 1, as the message says it
    QTest::addColumn<QString>("said");   // a part of the message
    QTest::addColumn<QString>("before"); // the elements read before the fault

    const QString gtin = QStringLiteral("0104601234567893");
    QTest::newRow("unknown AI 23") << gtin + "23X" << 17 << "«23»"
                                   << "01=04601234567893";
    QTest::newRow("no AI: letters") << gtin + "XY" << 17 << "ожидался идентификатор применения"
                                    << "01=04601234567893";
    QTest::newRow("GTIN of 13 digits (01: N2+N14)") << "010460123456789" << 3 << "из 14 знаков"
                                                    << "";
    QTest::newRow("fixed value cut by a GS")
        << "01046012345" + GS + "21X" << 3 << "до разделителя GS"
        << "";
    // AI 10 is X..20: 22 characters mean its separator is missing.
    QTest::newRow("batch over 20: separator missing")
        << gtin + "10ABCDEFGHIJKLMNOPQRSTUV" << 39 << "пропущен разделитель GS"
        << "01=04601234567893";
    // GenSpec 7.9: the check digit.
    QTest::newRow("GTIN check digit wrong") << "0104601234567890" << 16 << "стоит 0, а по"
                                            << "";
    QTest::newRow("GTIN with a letter") << "01046012345678X3" << 15 << "«X»"
                                        << "";
    // GenSpec 7.12: month 01–12, the month's days, 00 for a day not given.
    QTest::newRow("month 13") << gtin + "17261331" << 21 << "месяца 13"
                              << "01=04601234567893";
    QTest::newRow("31 April") << gtin + "17260431" << 23 << "нет дня 31"
                              << "01=04601234567893";
    QTest::newRow("29 February 2026") << "11260229" << 7 << "нет дня 29"
                                      << "";
    QTest::newRow("hour 24 (7003: YYMMDDhhmm)") << "70032603312400" << 11 << "часа 24"
                                                << "";
    QTest::newRow("blank in a serial (CSET 82 has none)") << gtin + "21AB C" << 21 << "Пробел"
                                                          << "01=04601234567893";
    QTest::newRow("control character") << gtin + "21AB\tC" << 21 << "U+0009"
                                       << "01=04601234567893";
    QTest::newRow("Cyrillic letter in a batch") << "10ПАРТИЯ" << 3 << "«П»"
                                                << "";
    QTest::newRow("empty batch") << "10" + GS + "17260331" << 3 << "нет значения"
                                 << "";
    QTest::newRow("two separators") << gtin + "10A" + GS + GS + "17260331" << 21 << "Лишний"
                                    << "01=04601234567893|10=A";
    // AI 7258 is N1+X1+N1 with a slash between the digits.
    QTest::newRow("7258 without its slash") << "72581X2" << 5 << "N4+N1+X1+N1"
                                            << "";
    QTest::newRow("bracketed unknown AI") << "(01)04601234567893(23)X" << 20 << "«23»"
                                          << "01=04601234567893";
    QTest::newRow("bracketed GTIN too long") << "(01)046012345678931(21)X" << 19 << "длиннее 14"
                                             << "";
    QTest::newRow("text before an AI") << "x(01)04601234567893" << 1 << "«x»"
                                       << "";
    QTest::newRow("Digital Link bad check digit")
        << "https://id.gs1.org/01/04601234567890" << 36 << "Контрольная цифра"
        << "";
    QTest::newRow("Digital Link unknown AI in the query")
        << "https://id.gs1.org/01/04601234567893?99999=1" << 38 << "«99999»"
        << "01=04601234567893";
    QTest::newRow("100 KB of text") << "01" + QString(100000, u'1') << 10001 << "слишком длинный"
                                    << "";
    QTest::newRow("empty") << "  " << 1 << "пуст"
                           << "";
}

void TestBarcodesGs1::faults() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, said);
    QFETCH(QString, before);
    const ElementString parsed = ParseElementString(text);
    QVERIFY(parsed.fault);
    QVERIFY(!parsed.ok());
    QVERIFY2(parsed.fault->message.contains(said), qPrintable(parsed.fault->message));
    QCOMPARE(parsed.fault->position + 1, position);
    // The message names the place too, but for an empty or an overlong text.
    if (!text.trimmed().isEmpty() && text.size() < 1000)
        QVERIFY2(parsed.fault->message.contains(QString::number(position)),
                 qPrintable(parsed.fault->message));
    QCOMPARE(elementsOf(parsed), before);
}

void TestBarcodesGs1::explain_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("explained");
    // Dates YYMMDD (GenSpec 7.12): DD 00 is a day not given.
    QTest::newRow("17 date") << "17260331"
                             << "31.03.2026";
    QTest::newRow("15 day 00") << "15260300"
                               << "март 2026 (день не указан)";
    QTest::newRow("7003 date and time") << "70032603311430"
                                        << "31.03.2026 14:30";
    QTest::newRow("7007 two dates") << "7007250601250603"
                                    << "с 01.06.2025 по 03.06.2025";
    QTest::newRow("8008 hours only") << "800826033114"
                                     << "31.03.2026 14 ч";
    QTest::newRow("7250 four-digit year") << "725019991231"
                                          << "31.12.1999";
    // GenSpec 3.6: the AI's last digit places the decimal point (310n net weight in kg).
    QTest::newRow("3103 0,750 kg") << "3103000750"
                                   << "0,750 кг";
    QTest::newRow("3100 whole kg") << "3100000012"
                                   << "12 кг";
    QTest::newRow("3152 litres") << "3152000150"
                                 << "1,50 л";
    QTest::newRow("3922 price") << "392212345"
                                << "123,45";
    QTest::newRow("3932 price in roubles (ISO 4217 643)") << "393264312345"
                                                          << "123,45 Российский рубль";
    QTest::newRow("422 country of origin (ISO 3166 643)") << "422643"
                                                          << "Российская Федерация";
    QTest::newRow("423 countries") << "423643112"
                                   << "Российская Федерация, Беларусь";
    QTest::newRow("422 code not in ISO 3166") << "422999"
                                              << "код страны 999 (нет в таблице ISO 3166)";
    QTest::newRow("21 serial means itself") << "21ABC"
                                            << "";
}

void TestBarcodesGs1::explain() {
    QFETCH(QString, text);
    QFETCH(QString, explained);
    const ElementString parsed = ParseElementString(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.fault ? parsed.fault->message : QString()));
    QCOMPARE(ExplainValue(parsed.elements[0], Today), explained);
}

void TestBarcodesGs1::gtinDecodedAsTheDecodingPage_data() {
    QTest::addColumn<QString>("gtin");
    QTest::addColumn<BarcodeType>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("before");
    // A GTIN-13, -12, -8 stands in the 14 digits of AI (01) with zeros before it.
    QTest::newRow("GTIN-13") << "04601234567893" << BarcodeType::Ean13 << "4601234567893"
                             << "";
    QTest::newRow("GTIN-12") << "00012345678905" << BarcodeType::Upc12 << "012345678905"
                             << "";
    QTest::newRow("GTIN-8") << "00000012345670" << BarcodeType::Ean8 << "12345670"
                            << "";
    // A GTIN-14: the packaging level first, then the company prefix of the GTIN-13 inside.
    QTest::newRow("GTIN-14") << "14601234567890" << BarcodeType::Ean13 << "4601234567893"
                             << "упаковка товаров, индикатор 1; ";
}

void TestBarcodesGs1::gtinDecodedAsTheDecodingPage() {
    QFETCH(QString, gtin);
    QFETCH(BarcodeType, type);
    QFETCH(QString, code);
    QFETCH(QString, before);
    const DecodeResult r = Decode(type, code, false);
    QVERIFY(r.valid);
    const QString expected = before + TypeName(type) + u' ' + code + QStringLiteral("; ") +
                             r.country + QStringLiteral("; производитель ") + r.maker +
                             QStringLiteral("; товар ") + r.product + QStringLiteral("; Подлинный");
    QCOMPARE(ExplainGtin(gtin), expected);
}

void TestBarcodesGs1::century_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("yy");
    QTest::addColumn<int>("year");
    // GenSpec 7.12: a difference of 51 to 99 years ahead is the century before, of 50 to 99
    // back the century after.
    QTest::newRow("this year") << QDate(2026, 1, 1) << 26 << 2026;
    QTest::newRow("50 ahead") << QDate(2026, 1, 1) << 76 << 2076;
    QTest::newRow("51 ahead: last century") << QDate(2026, 1, 1) << 77 << 1977;
    QTest::newRow("49 back") << QDate(2080, 1, 1) << 31 << 2031;
    QTest::newRow("50 back: next century") << QDate(2080, 1, 1) << 30 << 2130;
}

void TestBarcodesGs1::century() {
    QFETCH(QDate, today);
    QFETCH(int, yy);
    QFETCH(int, year);
    QCOMPARE(FullYear(yy, today), year);
}

void TestBarcodesGs1::visibleControls() {
    QCOMPARE(VisibleControls(u"01x\x1d"
                             "21\ty\x7f"),
             QStringLiteral("01x\u241d21\u2409y\u2421"));
}

QTEST_APPLESS_MAIN(TestBarcodesGs1)
#include "test_barcodes_gs1.moc"
