// The prefix table against GS1's own list of prefixes (tests/fixtures/gs1/prefix_trie.json,
// GS1's page "GS1 Company Prefix" as of 2025-03-23): every member organisation and special range
// by its GS1 row, every prefix 000-999 and every exception down to seven digits, and EAN-8 by
// GS1's rule for GTIN-8 and RCN-8.
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace barcodes;

namespace {

// Each usage of GS1's list (its first prefix there, its text) and the answer in Russian: the
// country as the telephone section's country table names it, or the purpose.
struct Gs1Row {
    const char* first;
    const char* usage;
    const char* russian;
};
const Gs1Row Gs1Rows[] = {
    {"0000000", "Used to issue Restricted Circulation Numbers within a company",
     "Код для внутреннего пользования в компании"},
    {"0000001", "Unused to avoid collision with GTIN-8",
     "Не используется: совпал бы с кодом EAN-8"},
    {"00001", "GS1 US", "США"},
    {"020", "Used to issue Restricted Circulation Numbers within a geographic region (MO defined)",
     "Код для внутреннего пользования в регионе"},
    {"040", "Used to issue GS1 Restricted Circulation Numbers within a company",
     "Код для внутреннего пользования в компании"},
    {"050", "GS1 US reserved for future use", "США: резерв на будущее"},
    {"200",
     "Used to issue GS1 Restricted Circulation Numbers within a geographic region (MO defined)",
     "*Kод для внутреннего пользования"},
    {"300", "GS1 France", "Франция"},
    {"380", "GS1 Bulgaria", "Болгария"},
    {"383", "GS1 Slovenija", "Словения"},
    {"385", "GS1 Croatia", "Хорватия"},
    {"387", "GS1 BIH (Bosnia-Herzegovina)", "Босния и Герцеговина"},
    {"389", "GS1 Montenegro", "Черногория"},
    {"400", "GS1 Germany", "Германия"},
    {"450", "GS1 Japan", "Япония"},
    {"460", "GS1 Russia", "Россия"},
    {"470", "GS1 Kyrgyzstan", "Киргизия"},
    {"471", "GS1 Chinese Taipei", "Тайвань"},
    {"474", "GS1 Estonia", "Эстония"},
    {"475", "GS1 Latvia", "Латвия"},
    {"476", "GS1 Azerbaijan", "Азербайджан"},
    {"477", "GS1 Lithuania", "Литва"},
    {"478", "GS1 Uzbekistan", "Узбекистан"},
    {"479", "GS1 Sri Lanka", "Шри-Ланка"},
    {"480", "GS1 Philippines", "Филиппины"},
    {"481", "GS1 Belarus", "Беларусь"},
    {"482", "GS1 Ukraine", "Украина"},
    {"483", "GS1 Turkmenistan", "Туркменистан"},
    {"484", "GS1 Moldova", "Молдова"},
    {"485", "GS1 Armenia", "Армения"},
    {"486", "GS1 Georgia", "Грузия"},
    {"487", "GS1 Kazakstan", "Казахстан"},
    {"488", "GS1 Tajikistan", "Таджикистан"},
    {"489", "GS1 Hong Kong, China", "Гонконг"},
    {"500", "GS1 UK", "Великобритания"},
    {"520", "GS1 Association Greece", "Греция"},
    {"528", "GS1 Lebanon", "Ливан"},
    {"529", "GS1 Cyprus", "Кипр"},
    {"530", "GS1 Albania", "Албания"},
    {"531", "GS1 Macedonia", "Северная Македония"},
    {"535", "GS1 Malta", "Мальта"},
    {"539", "GS1 Ireland", "Ирландия"},
    {"540", "GS1 Belgium & Luxembourg", "Бельгия и Люксембург"},
    {"560", "GS1 Portugal", "Португалия"},
    {"569", "GS1 Iceland", "Исландия"},
    {"570", "GS1 Denmark", "Дания"},
    {"590", "GS1 Poland", "Польша"},
    {"594", "GS1 Romania", "Румыния"},
    {"599", "GS1 Hungary", "Венгрия"},
    {"600", "GS1 South Africa", "ЮАР"},
    {"603", "GS1 Ghana", "Гана"},
    {"604", "GS1 Senegal", "Сенегал"},
    {"605", "GS1 Uganda", "Уганда"},
    {"606", "GS1 Angola", "Ангола"},
    {"607", "GS1 Oman", "Оман"},
    {"608", "GS1 Bahrain", "Бахрейн"},
    {"609", "GS1 Mauritius", "Маврикий"},
    {"610", "Managed by GS1 Global Office for future MO", "Резерв GS1 для будущих членов"},
    {"611", "GS1 Morocco", "Марокко"},
    {"613", "GS1 Algeria", "Алжир"},
    {"615", "GS1 Nigeria", "Нигерия"},
    {"616", "GS1 Kenya", "Кения"},
    {"617", "GS1 Cameroon", "Камерун"},
    {"618", "GS1 Côte d'Ivoire", "Кот-д’Ивуар"},
    {"619", "GS1 Tunisia", "Тунис"},
    {"620", "GS1 Tanzania", "Танзания"},
    {"621", "GS1 Syria", "Сирия"},
    {"622", "GS1 Egypt", "Египет"},
    {"624", "GS1 Libya", "Ливия"},
    {"625", "GS1 Jordan", "Иордания"},
    {"626", "GS1 Iran", "Иран"},
    {"627", "GS1 Kuwait", "Кувейт"},
    {"628", "GS1 Saudi Arabia", "Саудовская Аравия"},
    {"629", "GS1 Emirates", "ОАЭ"},
    {"630", "GS1 Qatar", "Катар"},
    {"631", "GS1 Namibia", "Намибия"},
    {"632", "GS1 Rwanda", "Руанда"},
    {"640", "GS1 Finland", "Финляндия"},
    {"680", "GS1 China", "Китай"},
    {"700", "GS1 Norway", "Норвегия"},
    {"729", "GS1 Israel", "Израиль"},
    {"730", "GS1 Sweden", "Швеция"},
    {"740", "GS1 Guatemala", "Гватемала"},
    {"741", "GS1 El Salvador", "Сальвадор"},
    {"742", "GS1 Honduras", "Гондурас"},
    {"743", "GS1 Nicaragua", "Никарагуа"},
    {"744", "GS1 Costa Rica", "Коста-Рика"},
    {"745", "GS1 Panama", "Панама"},
    {"746", "GS1 Republica Dominicana", "Доминиканская Республика"},
    {"750", "GS1 Mexico", "Мексика"},
    {"754", "GS1 Canada", "Канада"},
    {"759", "GS1 Venezuela", "Венесуэла"},
    {"760", "GS1 Switzerland", "Швейцария"},
    {"770", "GS1 Colombia", "Колумбия"},
    {"773", "GS1 Uruguay", "Уругвай"},
    {"775", "GS1 Peru", "Перу"},
    {"777", "GS1 Bolivia", "Боливия"},
    {"778", "GS1 Argentina", "Аргентина"},
    {"780", "GS1 Chile", "Чили"},
    {"784", "GS1 Paraguay", "Парагвай"},
    {"786", "GS1 Ecuador", "Эквадор"},
    {"789", "GS1 Brasil", "Бразилия"},
    {"800", "GS1 Italy", "Италия"},
    {"840", "GS1 Spain", "Испания"},
    {"850", "GS1 Cuba", "Куба"},
    {"858", "GS1 Slovakia", "Словакия"},
    {"859", "GS1 Czech", "Чехия"},
    {"860", "GS1 Serbia", "Сербия"},
    {"865", "GS1 Mongolia", "Монголия"},
    {"867", "GS1 North Korea", "КНДР"},
    {"868", "GS1 Türkiye", "Турция"},
    {"870", "GS1 Netherlands", "Нидерланды"},
    {"880", "GS1 South Korea", "Республика Корея"},
    {"883", "GS1 Myanmar", "Мьянма (Бирма)"},
    {"884", "GS1 Cambodia", "Камбоджа"},
    {"885", "GS1 Thailand", "Таиланд"},
    {"888", "GS1 Singapore", "Сингапур"},
    {"890", "GS1 India", "Индия"},
    {"893", "GS1 Vietnam", "Вьетнам"},
    {"896", "GS1 Pakistan", "Пакистан"},
    {"899", "GS1 Indonesia", "Индонезия"},
    {"900", "GS1 Austria", "Австрия"},
    {"930", "GS1 Australia", "Австралия"},
    {"940", "GS1 New Zealand", "Новая Зеландия"},
    {"950", "GS1 Global Office", "Номер от GS1 Global Office"},
    {"951", "Global Office - General Manager Number",
     "Номер управляющего (General Manager Number) от GS1 Global Office"},
    {"952", "Used for demonstrations and examples of the GS1 system",
     "Номер для демонстраций и примеров GS1"},
    {"955", "GS1 Malaysia", "Малайзия"},
    {"958", "GS1 Macau, China", "Макао"},
    {"960", "GS1 UK - GTIN-8", "Номер GTIN-8 от GS1 Великобритании"},
    {"9625", "GS1 Poland - GTIN-8", "Номер GTIN-8 от GS1 Польши"},
    {"9627", "GS1 Global Office - GTIN-8", "Номер GTIN-8 от GS1 Global Office"},
    {"963", "Global Office - GTIN-8", "Номер GTIN-8 от GS1 Global Office"},
    {"977", "Serial publications (ISSN)", "ISSN - Периодические издания"},
    {"978", "Bookland (ISBN)", "ISBN - Книжная продукция"},
    {"980", "Refund receipts", "Чек на возврат денег"},
    {"981", "GS1 coupon identification for common currency areas",
     "Купон для стран с общей валютой"},
    {"99", "GS1 coupon identification", "Купон"},
};

QString russianFor(const QString& usage) {
    for (const Gs1Row& row : Gs1Rows)
        if (usage == QString::fromUtf8(row.usage))
            return QString::fromUtf8(row.russian);
    return QStringLiteral("(usage missing from the test: %1)").arg(usage);
}

struct Leaf {
    QString prefix;
    QString usage;
};

const QJsonObject& trie() {
    static const QJsonObject root = [] {
        QFile file(QStringLiteral(MARQUETRIX_FIXTURES "/gs1/prefix_trie.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot open the GS1 prefix list");
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return root;
}

void collect(const QJsonValue& node, const QString& prefix, QList<Leaf>& out) {
    if (node.isArray()) {
        out.append({prefix, node.toArray().at(1).toString()});
        return;
    }
    const QJsonObject children = node.toObject();
    for (auto it = children.begin(); it != children.end(); ++it)
        collect(it.value(), prefix + it.key(), out);
}

// The leaves of GS1's list that codes beginning with `digits` fall under: the one leaf whose
// prefix begins them, or every leaf below them; none when GS1 assigns nothing there.
QList<Leaf> leavesUnder(const QString& digits) {
    QJsonValue node = trie();
    QString walked;
    for (QChar d : digits) {
        if (node.isArray())
            break;
        node = node.toObject().value(QString(d));
        if (node.isUndefined())
            return {};
        walked += d;
    }
    QList<Leaf> out;
    collect(node, walked, out);
    return out;
}

// Check digit by the GS1 rule (weights 3, 1, 3, … from the right), worked out here.
QChar checkDigit(const QString& digits) {
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// A genuine code of `length` digits beginning with `prefix`.
QString codeOf(const QString& prefix, int length) {
    QString digits = prefix;
    for (int i = 0; digits.size() < length - 1; ++i)
        digits += QChar(u'0' + (i * 7 + 3) % 10);
    return digits + checkDigit(digits);
}

// The name the program gives the code's prefix, or "" when it knows none.
QString answer(BarcodeType type, const QString& code) {
    const PrefixIndex& table = PrefixTable(type);
    return PrefixName(table, CodePrefix(table, code));
}

const QString InternalUse = QStringLiteral("*Kод для внутреннего пользования");

} // namespace

class TestBarcodesGs1Prefixes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyUsage_data();
    void everyUsage();
    void everyPrefix13();
    void ean8ByRule_data();
    void ean8ByRule();
    void everyPrefix8();
};

void TestBarcodesGs1Prefixes::everyUsage_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("russian");
    for (const Gs1Row& row : Gs1Rows)
        QTest::newRow(QByteArray(row.first) + ' ' + row.usage)
            << QString::fromLatin1(row.first) << QString::fromUtf8(row.russian);
}

// The first prefix of each GS1 row, decoded as the decoding page decodes it.
void TestBarcodesGs1Prefixes::everyUsage() {
    QFETCH(QString, prefix);
    QFETCH(QString, russian);
    const QString code = codeOf(prefix, 13);
    QCOMPARE(answer(BarcodeType::Ean13, code), russian);
    const PrefixIndex& table = PrefixTable(BarcodeType::Ean13);
    const QString shown = CodePrefix(table, code);
    // The prefix shown is the code's own first digits, never more than GS1's row holds.
    QVERIFY(code.startsWith(shown));
    QVERIFY(shown.size() <= prefix.size());
    const DecodeResult r = Decode(BarcodeType::Ean13, code, false);
    QCOMPARE(r.country, russian + QStringLiteral(" (") + shown + u')');
    QVERIFY(r.genuine);
    QCOMPARE(r.maker, shown.size() < 7 ? code.mid(shown.size(), 7 - shown.size())
                                       : QStringLiteral("Нет сведений"));
}

// All 1,000 three-digit prefixes and every exception under them; a prefix GS1 assigns to
// nobody answers «Нет сведений».
void TestBarcodesGs1Prefixes::everyPrefix13() {
    QSet<QString> reached;
    for (int head = 0; head < 1000; ++head) {
        const QString digits = QString::number(head).rightJustified(3, u'0');
        const QList<Leaf> under = leavesUnder(digits);
        if (under.isEmpty()) {
            const QString code = codeOf(digits, 13);
            QVERIFY2(answer(BarcodeType::Ean13, code).isEmpty(), qPrintable(code));
            QCOMPARE(Decode(BarcodeType::Ean13, code, true).country,
                     QStringLiteral("Нет сведений"));
            continue;
        }
        for (const Leaf& leaf : under) {
            const QString code = codeOf(leaf.prefix.size() >= 3 ? leaf.prefix : digits, 13);
            QCOMPARE(answer(BarcodeType::Ean13, code), russianFor(leaf.usage));
            reached.insert(leaf.prefix);
        }
    }
    // The walk reached every leaf of the list, the exceptions down to seven digits among them.
    QList<Leaf> all;
    collect(trie(), QString(), all);
    QCOMPARE(reached.size(), all.size());
}

void TestBarcodesGs1Prefixes::ean8ByRule_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("maker");
    // RCN-8: prefixes 0 and 2, under the sole control of the company that assigns them.
    QTest::newRow("RCN-8 0") << "01234565" << InternalUse << "1234";
    QTest::newRow("RCN-8 00") << "00123457" << InternalUse << "0123";
    QTest::newRow("RCN-8 2") << "20123451" << InternalUse << "0123";
    QTest::newRow("RCN-8 29") << "29999996" << InternalUse << "9999";
    // GTIN-8: 100-139 and 300-969, the member organisation of the prefix.
    QTest::newRow("GTIN-8 100 GS1 US") << "10012345"
                                       << "США"
                                       << "012";
    QTest::newRow("GTIN-8 139 GS1 US") << "13912345"
                                       << "США"
                                       << "912";
    QTest::newRow("GTIN-8 460 GS1 Russia") << "46012340"
                                           << "Россия"
                                           << "012";
    QTest::newRow("GTIN-8 482 GS1 Ukraine") << "48212342"
                                            << "Украина"
                                            << "12";
    QTest::newRow("GTIN-8 560 GS1 Portugal") << "56012347"
                                             << "Португалия"
                                             << "12";
    QTest::newRow("GTIN-8 868 GS1 Türkiye") << "86812344"
                                            << "Турция"
                                            << "12";
    QTest::newRow("GTIN-8 960 GS1 UK - GTIN-8") << "96012345"
                                                << "Номер GTIN-8 от GS1 Великобритании"
                                                << "12";
    QTest::newRow("GTIN-8 9625 GS1 Poland - GTIN-8") << "96251232"
                                                     << "Номер GTIN-8 от GS1 Польши"
                                                     << "1";
    QTest::newRow("GTIN-8 969 Global Office - GTIN-8") << "96912348"
                                                       << "Номер GTIN-8 от GS1 Global Office"
                                                       << "12";
    // Neither: unassigned, or 977-999, which GS1 never lets a GTIN-8 begin with.
    QTest::newRow("140 unassigned") << "14012341"
                                    << ""
                                    << "Нет сведений";
    QTest::newRow("977 ISSN, not for EAN-8") << "97712343"
                                             << ""
                                             << "Нет сведений";
    QTest::newRow("978 ISBN, not for EAN-8") << "97812340"
                                             << ""
                                             << "Нет сведений";
    QTest::newRow("990 coupon, not for EAN-8") << "99012342"
                                               << ""
                                               << "Нет сведений";
}

void TestBarcodesGs1Prefixes::ean8ByRule() {
    QFETCH(QString, code);
    QFETCH(QString, russian);
    QFETCH(QString, maker);
    QCOMPARE(answer(BarcodeType::Ean8, code), russian);
    const DecodeResult r = Decode(BarcodeType::Ean8, code, false);
    QCOMPARE(r.maker, maker);
    QVERIFY(r.genuine);
    if (russian.isEmpty())
        QCOMPARE(r.country, QStringLiteral("Нет сведений"));
    else
        QVERIFY(r.country.startsWith(russian + QStringLiteral(" (")));
}

// Every three-digit start of an EAN-8 code by the rule: 0 and 2 internal use, 977-999 nothing,
// the rest as GS1's list answers for its prefix.
void TestBarcodesGs1Prefixes::everyPrefix8() {
    for (int head = 0; head < 1000; ++head) {
        const QString digits = QString::number(head).rightJustified(3, u'0');
        QList<Leaf> under = leavesUnder(digits);
        if (under.isEmpty())
            under.append({digits, QString()});
        for (const Leaf& leaf : under) {
            const QString code = codeOf(leaf.prefix.size() >= 3 ? leaf.prefix : digits, 8);
            QString expected;
            if (digits[0] == u'0' || digits[0] == u'2')
                expected = InternalUse;
            else if (head < 977 && !leaf.usage.isEmpty())
                expected = russianFor(leaf.usage);
            QCOMPARE(answer(BarcodeType::Ean8, code), expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestBarcodesGs1Prefixes)
#include "test_barcodes_gs1prefixes.moc"
