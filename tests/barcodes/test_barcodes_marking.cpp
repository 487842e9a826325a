#include "barcodes/MarkReading.h"
#include "barcodes/MarkingCode.h"

#include <QTest>

using namespace barcodes;

// Marking codes of «Честный знак» per product group, as the structures published for them
// give them:
// - упакованная вода: the operator's «Состав кода маркировки»,
//   https://markirovka.ru/knowledge/tovarnye-gruppy/obschie-voprosy-gis/sostav-koda-markirovki-voda
//   ((01) 14 digits, (21) 13 characters and GS, (93) 4 characters; three groups);
// - молочная продукция: https://docs.cntd.ru/document/603206926/titles/7DO0KB
//   (at least three blocks: (01) GTIN, (21) serial number, (93) verification code).
namespace {

const QString GS = QStringLiteral("\x1d");
const QString Gtin = QStringLiteral("0104601234567893");
const QDate Today(2026, 12, 18);

QString aisOf(const MarkReading& r) {
    QStringList ais;
    for (const MarkRow& row : r.rows)
        ais.append(row.ai);
    return ais.join(u' ');
}

} // namespace

class TestBarcodesMarking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void structuresNameTheirSource();
    void kinds_data();
    void kinds();
    void verificationCodeNamedAndExplained();
    void malformedShowsWhatWasRead();
    void missingSeparatorHinted();
    void textAndLinksShownNeverOpened_data();
    void textAndLinksShownNeverOpened();
    void symbolWithoutGs1MarkIsText();
};

void TestBarcodesMarking::structuresNameTheirSource() {
    for (const marking::Structure& s : marking::Structures) {
        QVERIFY(QString::fromLatin1(s.source).startsWith(QStringLiteral("https://")));
        QCOMPARE(QString::fromLatin1(s.parts[0].ai), QStringLiteral("01"));
        QCOMPARE(QString::fromLatin1(s.parts[1].ai), QStringLiteral("21"));
    }
}

void TestBarcodesMarking::kinds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<MarkKind>("kind");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("ais");

    // Water's published form: (01) 14, (21) 13 + GS, (93) 4. It has the dairy rules' three
    // blocks too, so both groups are named.
    QTest::newRow("packaged water") << Gtin + "21" + "5AbCdEfGhIjKl" + GS + "93" + "dGVz"
                                    << MarkKind::Marking << "упакованная вода, молочная продукция"
                                    << "01 21 93";
    QTest::newRow("packaged water, bracketed")
        << "(01)04601234567893(21)5AbCdEfGhIjKl(93)dGVz" << MarkKind::Marking
        << "упакованная вода, молочная продукция"
        << "01 21 93";
    // The dairy rules give no lengths and let further blocks follow: a 6-character serial
    // and a net weight (3103) are dairy's only.
    QTest::newRow("dairy, short serial")
        << Gtin + "21" + "Ab1!x2" + GS + "93" + "Zx9y" << MarkKind::Marking << "молочная продукция"
        << "01 21 93";
    QTest::newRow("dairy with its weight")
        << Gtin + "21" + "Ab1!x2" + GS + "93" + "Zx9y" + GS + "3103000450" << MarkKind::Marking
        << "молочная продукция"
        << "01 21 93 3103";
    // A code with the key (91) and the signature (92): a marking code whose product group no
    // structure here names.
    QTest::newRow("verification key and code")
        << Gtin + "21" + "AbCdEfGhIjKlM" + GS + "91" + "EE05" + GS + "92" + QString(44, u'q')
        << MarkKind::Marking << ""
        << "01 21 91 92";
    QTest::newRow("Digital Link of a marking code")
        << "https://id.gs1.org/01/04601234567893/21/Ab1x2?93=Zx9y" << MarkKind::Marking
        << "молочная продукция"
        << "01 21 93";
    // GS1 codes that are no marking codes: no verification code, or (93) not after (01)(21).
    QTest::newRow("GTIN and serial only") << Gtin + "21ABC" << MarkKind::Gs1 << ""
                                          << "01 21";
    QTest::newRow("GS1-128 of a box: batch and expiry")
        << "]C1" + Gtin + "10L2024-7" + GS + "17270131" << MarkKind::Gs1 << ""
        << "01 10 17";
    QTest::newRow("93 without the serial") << Gtin + "93Zx9y" << MarkKind::Gs1 << ""
                                           << "01 93";
}

void TestBarcodesMarking::kinds() {
    QFETCH(QString, text);
    QFETCH(MarkKind, kind);
    QFETCH(QString, groups);
    QFETCH(QString, ais);
    const MarkReading r = ReadMark(text, Today);
    QVERIFY2(!r.fault, qPrintable(r.fault ? r.fault->message : QString()));
    QCOMPARE(r.kind, kind);
    QVERIFY(r.wellFormed());
    QCOMPARE(r.groups.join(QStringLiteral(", ")), groups);
    QCOMPARE(aisOf(r), ais);
    if (kind == MarkKind::Marking) {
        QCOMPARE(r.heading, MarkingHeading);
        // What cannot be checked here is said plainly.
        QVERIFY(r.notes.join(u' ').contains(QStringLiteral("подпись проверяет только приложение")));
    }
}

void TestBarcodesMarking::verificationCodeNamedAndExplained() {
    const MarkReading r = ReadMark(
        Gtin + "21" + "AbCdEfGhIjKlM" + GS + "91" + "EE05" + GS + "92" + QString(44, u'q'), Today);
    QCOMPARE(r.rows.size(), 4);
    QCOMPARE(r.rows[0].meaning, QStringLiteral("Код товара (GTIN)"));
    QVERIFY(r.rows[0].explained.contains(QStringLiteral("EAN-13 4601234567893")));
    QVERIFY(r.rows[0].explained.endsWith(QStringLiteral("Подлинный")));
    QCOMPARE(r.rows[1].meaning, QStringLiteral("Серийный номер"));
    QCOMPARE(r.rows[1].value, QStringLiteral("AbCdEfGhIjKlM"));
    QCOMPARE(r.rows[2].meaning, QStringLiteral("Ключ проверки (часть кода проверки)"));
    QCOMPARE(r.rows[3].meaning, QStringLiteral("Код проверки"));
    // Outside a marking code the same AIs are GS1's company-internal data.
    const MarkReading plain = ReadMark(Gtin + "91" + "EE05", Today);
    QCOMPARE(plain.kind, MarkKind::Gs1);
    QCOMPARE(plain.rows[1].meaning, QStringLiteral("Внутренние сведения компании"));
}

void TestBarcodesMarking::malformedShowsWhatWasRead() {
    // A wrong GTIN check digit in the third element: the two before it are shown, then the
    // element at fault with the reason.
    const MarkReading r =
        ReadMark("]d2" + QStringLiteral("17270131") + "10ABC" + GS + "0104601234567890", Today);
    QCOMPARE(r.kind, MarkKind::Malformed);
    QVERIFY(!r.wellFormed());
    QVERIFY(r.fault);
    QCOMPARE(r.fault->position, 3 + 8 + 6 + 15);
    QCOMPARE(aisOf(r), QStringLiteral("17 10 01"));
    QVERIFY(!r.rows[0].faulty);
    QCOMPARE(r.rows[0].explained, QStringLiteral("31.01.2027"));
    QVERIFY(r.rows[2].faulty);
    QCOMPARE(r.rows[2].value, QStringLiteral("04601234567890"));
    QVERIFY(r.rows[2].explained.contains(QStringLiteral("Контрольная цифра")));
    QCOMPARE(r.heading, QStringLiteral("Ошибка в коде GS1"));
    QCOMPARE(r.notes.value(0), r.fault->message);
}

void TestBarcodesMarking::missingSeparatorHinted() {
    // Water's serial runs on into "93…" when the GS after its 13 characters was lost: still a
    // valid serial (X..20), so said as a likely fault.
    const MarkReading r = ReadMark(Gtin + "21" + "5AbCdEfGhIjKl" + "93" + "dGVz", Today);
    QCOMPARE(r.kind, MarkKind::Gs1);
    QVERIFY(r.notes.join(u' ').contains(QStringLiteral("после 13-го знака серийного номера")));
}

void TestBarcodesMarking::textAndLinksShownNeverOpened_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<MarkKind>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("web address") << "https://example.com/page?x=1" << MarkKind::Link
                                 << "https://example.com/page?x=1";
    QTest::newRow("plain text") << "Привет, мир" << MarkKind::Text << "Привет, мир";
    QTest::newRow("non-GS1 DataMatrix identifier ]d1") << "]d1ABC" << MarkKind::Text << "]d1ABC";
    QTest::newRow("control characters made visible")
        << "WIFI:S:x;\x1bP:y;" << MarkKind::Text << QStringLiteral("WIFI:S:x;\u241bP:y;");
    QTest::newRow("empty") << "   " << MarkKind::Empty << "";
}

void TestBarcodesMarking::textAndLinksShownNeverOpened() {
    QFETCH(QString, text);
    QFETCH(MarkKind, kind);
    QFETCH(QString, shown);
    const MarkReading r = ReadMark(text, Today);
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.text, shown);
    QVERIFY(r.rows.isEmpty());
    QVERIFY(!r.wellFormed());
}

// The water page: «В начале строки кода маркировки должен присутствовать признак символики
// GS1 Data Matrix FNC1». Read from a symbol, data without that mark is shown as text.
void TestBarcodesMarking::symbolWithoutGs1MarkIsText() {
    const QString water = Gtin + "21" + "5AbCdEfGhIjKl" + GS + "93" + "dGVz";
    const MarkReading plain = ReadMark(water, Today, QStringLiteral("DataMatrix"));
    QCOMPARE(plain.kind, MarkKind::Text);
    QCOMPARE(plain.heading, QStringLiteral("Код DataMatrix без данных GS1: в нём текст"));
    QVERIFY(plain.notes.join(u' ').contains(QStringLiteral("начинается с FNC1")));
    QVERIFY(plain.rows.isEmpty());
    // With the mark, the same data is the marking code; typed, it is taken as scanner data.
    QCOMPARE(ReadMark("]d2" + water, Today, QStringLiteral("DataMatrix")).kind, MarkKind::Marking);
    QCOMPARE(ReadMark(water, Today).kind, MarkKind::Marking);
    // A Digital Link in a plain QR is GS1 data all the same.
    QCOMPARE(ReadMark(QStringLiteral("https://id.gs1.org/01/04601234567893"), Today,
                      QStringLiteral("QR"))
                 .kind,
             MarkKind::Gs1);
}

QTEST_APPLESS_MAIN(TestBarcodesMarking)
#include "test_barcodes_marking.moc"
