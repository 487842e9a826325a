// UPC-E, the short code of small goods: written out to its UPC-A (GTIN-12) by the rule of
// EN 797 (ISO/IEC 15420) that the GS1 General Specifications (2.1.3.3) hand to the reader, and
// judged as that UPC-A.
#include "barcodes/BarcodeDrawing.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "barcodes/UpcE.h"

#include <QTest>

using namespace barcodes;

class TestBarcodesUpcE : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void expansion_data();
    void expansion();
    void noUpcE_data();
    void noUpcE();
    void typedAsEan8_data();
    void typedAsEan8();
    void askedForAsUpcE_data();
    void askedForAsUpcE();
    void drawnAsItsUpcA();
};

void TestBarcodesUpcE::expansion_data() {
    QTest::addColumn<QString>("upcE");
    QTest::addColumn<QString>("upcA");
    // EN 797, rule 3 (a) to (d): the last of the six digits says where the zeros go.
    QTest::newRow("EN 797 3 (a), last digit 5 to 9") << "01234558"
                                                     << "012345000058";
    QTest::newRow("EN 797 3 (b), last digit 4") << "04567840"
                                                << "045670000080";
    QTest::newRow("EN 797 3 (c), last digit 0 to 2") << "03456703"
                                                     << "034000005673";
    QTest::newRow("EN 797 3 (d), last digit 3") << "09847531"
                                                << "098400000751";
    // The examples of the "Six-Digit Zero Expansion" table of Printronix's printer manuals (the
    // same rule), one for each last digit; the check digits are worked out by hand.
    QTest::newRow("last digit 0: 124560") << "01245608"
                                          << "012000004568";
    QTest::newRow("last digit 1: 275831") << "02758314"
                                          << "027100005834";
    QTest::newRow("last digit 2: 412022") << "04120229"
                                          << "041200002029";
    QTest::newRow("last digit 3: 876543") << "08765438"
                                          << "087600000548";
    QTest::newRow("last digit 4: 753774") << "07537743"
                                          << "075370000073";
    QTest::newRow("last digit 6: 213756") << "02137568"
                                          << "021375000068";
    QTest::newRow("last digit 9: 517019") << "05170197"
                                          << "051701000097";
    // A drinks can's code, written out by the same rule.
    QTest::newRow("04963406") << "04963406"
                              << "049000006346";
    QTest::newRow("all zeros") << "00000000"
                               << "000000000000";
}

void TestBarcodesUpcE::expansion() {
    QFETCH(QString, upcE);
    QFETCH(QString, upcA);
    QCOMPARE(UpcAOfUpcE(upcE), upcA);
    QVERIFY(IsGenuineUpcE(upcE));
    // The check digit is copied: a wrong one stays wrong, and is found so.
    QString wrong = upcE;
    wrong[7] = QChar(u'0' + (wrong[7].unicode() - u'0' + 1) % 10);
    QCOMPARE(UpcAOfUpcE(wrong), upcA.left(11) + wrong[7]);
    QVERIFY(!IsGenuineUpcE(wrong));
}

void TestBarcodesUpcE::noUpcE_data() {
    QTest::addColumn<QString>("digits");
    // EN 797, table 5, notes 1 to 3: these spell a UPC-A that other digits write.
    QTest::newRow("last 3, third digit 0") << "01204531";
    QTest::newRow("last 3, third digit 2") << "01224533";
    QTest::newRow("last 4, fourth digit 0") << "01230542";
    QTest::newRow("last 5, fifth digit 0") << "01234055";
    QTest::newRow("last 9, fifth digit 0") << "01234099";
    // GS1: only a GTIN-12 with the U.P.C. prefix 0 is shortened.
    QTest::newRow("number system 1") << "12345670";
    QTest::newRow("seven digits") << "0496340";
    QTest::newRow("nine digits") << "049634060";
    QTest::newRow("letter") << "0496340x";
    QTest::newRow("blank") << "0496 406";
}

void TestBarcodesUpcE::noUpcE() {
    QFETCH(QString, digits);
    QVERIFY(UpcAOfUpcE(digits).isEmpty());
    QVERIFY(!IsGenuineUpcE(digits));
}

void TestBarcodesUpcE::typedAsEan8_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("genuine");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("product");
    const int upcE = int(BarcodeType::UpcE);
    const int ean8 = int(BarcodeType::Ean8);
    // Fails as an EAN-8, genuine as a UPC-E: a UPC-E, never counterfeit.
    QTest::newRow("04963406") << "04963406" << upcE << true << "UPC-E 04963406 = UPC-A 049000006346"
                              << "00634";
    QTest::newRow("EN 797 3 (b)") << "04567840" << upcE << true
                                  << "UPC-E 04567840 = UPC-A 045670000080"
                                  << "00008";
    // Genuine both ways: the type asked for, EAN-8, wins.
    QTest::newRow("genuine EAN-8 and UPC-E") << "01234558" << ean8 << true << ""
                                             << "55";
    // Neither: counterfeit, with the reason.
    QTest::newRow("check digit wrong for both") << "04963405" << ean8 << false
                                                << "Контрольная цифра не сходится ни как у EAN-8, "
                                                   "ни как у UPC-E"
                                                << "40";
    // Not beginning with 0, so no UPC-E at all: a plain counterfeit EAN-8.
    QTest::newRow("counterfeit EAN-8") << "46012347" << ean8 << false << ""
                                       << "34";
}

void TestBarcodesUpcE::typedAsEan8() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(bool, genuine);
    QFETCH(QString, note);
    QFETCH(QString, product);
    const DecodeResult r = Decode(BarcodeType::Ean8, typed, false);
    QVERIFY(r.valid);
    QCOMPARE(int(r.type), type);
    QCOMPARE(r.code, typed);
    QCOMPARE(r.genuine, genuine);
    QCOMPARE(r.verdict, genuine ? TextGenuine : TextCounterfeit);
    QCOMPARE(r.note, note);
    QCOMPARE(r.product, product);
    if (type == int(BarcodeType::UpcE)) {
        // Judged as a UPC-12 is: no country or maker.
        QCOMPARE(r.country, TextNotSupported);
        QCOMPARE(r.maker, TextNotSupported);
        QCOMPARE(r.upcA, note.mid(note.indexOf(QStringLiteral("UPC-A ")) + 6));
        const DecodeResult asUpc12 = Decode(BarcodeType::Upc12, r.upcA, false);
        QCOMPARE(asUpc12.product, r.product);
        QCOMPARE(asUpc12.genuine, r.genuine);
    } else {
        QVERIFY(r.upcA.isEmpty());
    }
}

void TestBarcodesUpcE::askedForAsUpcE_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("licence");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("genuine");
    QTest::addColumn<QString>("note");
    QTest::newRow("genuine") << "04963406" << false << TextNotSupported << "00634" << true
                             << "UPC-E 04963406 = UPC-A 049000006346";
    QTest::newRow("under licence") << "04963406" << true << TextNotSupported + TextUnderLicence
                                   << "00634" << true << "UPC-E 04963406 = UPC-A 049000006346";
    // Genuine as an EAN-8 too, but asked for as a UPC-E (read from a picture as one).
    QTest::newRow("EN 797 3 (a)") << "01234558" << false << TextNotSupported << "00005" << true
                                  << "UPC-E 01234558 = UPC-A 012345000058";
    QTest::newRow("wrong check digit")
        << "04963405" << false << TextNotSupported << "00634" << false
        << "UPC-E 04963405 = UPC-A 049000006345: контрольная цифра должна быть 6";
    QTest::newRow("number system 1")
        << "12345670" << false << TextNotSupported << TextNoInformation << false
        << "Код UPC-E начинается с 0: другой первой цифры у него не "
           "бывает";
    QTest::newRow("no UPC-A") << "01204531" << false << TextNotSupported << TextNoInformation
                              << false
                              << "Такие цифры не сокращают никакой код UPC-A: это не UPC-E";
}

void TestBarcodesUpcE::askedForAsUpcE() {
    QFETCH(QString, digits);
    QFETCH(bool, licence);
    QFETCH(QString, country);
    QFETCH(QString, product);
    QFETCH(bool, genuine);
    QFETCH(QString, note);
    const DecodeResult r = Decode(BarcodeType::UpcE, digits, licence);
    QVERIFY(r.valid);
    QCOMPARE(r.type, BarcodeType::UpcE);
    QCOMPARE(r.digits, 8);
    QCOMPARE(r.country, country);
    QCOMPARE(r.maker, TextNotSupported);
    QCOMPARE(r.product, product);
    QCOMPARE(r.genuine, genuine);
    QCOMPARE(r.note, note);
    QVERIFY(!Decode(BarcodeType::UpcE, QStringLiteral("049634060"), false).valid);
}

void TestBarcodesUpcE::drawnAsItsUpcA() {
    const DecodeResult r = Decode(BarcodeType::UpcE, QStringLiteral("04963406"), true);
    QCOMPARE(DrawingOf(r),
             (BarcodeDrawing{BarcodeType::Upc12, QStringLiteral("049000006346"), true}));
    const DecodeResult none = Decode(BarcodeType::UpcE, QStringLiteral("12345670"), false);
    QCOMPARE(DrawingOf(none).type, BarcodeType::UpcE); // nothing to draw
}

QTEST_APPLESS_MAIN(TestBarcodesUpcE)
#include "test_barcodes_upce.moc"
