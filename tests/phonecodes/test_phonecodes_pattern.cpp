#include "phonecodes/RecordReader.h"
#include "phonecodes/SearchPattern.h"

#include <QTest>

using phonecodes::QuickSearchPattern;
using phonecodes::SearchPattern;

class TestPattern : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matches_data();
    void matches();
    void invalidPatterns_data();
    void invalidPatterns();
    void quickSearchPattern_data();
    void quickSearchPattern();
    void upperCaseCoversWindows1251();
    void searchFold();
};

void TestPattern::matches_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");

    // "?" any one character
    QTest::newRow("? one char") << "М?СКВА"
                                << "МОСКВА" << true;
    QTest::newRow("? needs a char") << "МОСКВА?"
                                    << "МОСКВА" << false;
    QTest::newRow("? not two") << "?"
                               << "АБ" << false;
    // "*" any run, also none
    QTest::newRow("* none") << "МОСКВА*"
                            << "МОСКВА" << true;
    QTest::newRow("* run") << "МОС*"
                           << "МОСАЛЬСК" << true;
    QTest::newRow("* inside") << "М*А"
                              << "МОСКВА" << true;
    QTest::newRow("* then literal fails") << "М*Я"
                                          << "МОСКВА" << false;
    QTest::newRow("* backtracks") << "*АБ*АБВ"
                                  << "ААБААБАБВ" << true;
    QTest::newRow("* alone matches empty") << "*"
                                           << "" << true;
    QTest::newRow("empty pattern, empty text") << ""
                                               << "" << true;
    QTest::newRow("empty pattern, some text") << ""
                                              << "А" << false;
    // "#" one digit
    QTest::newRow("# digit") << "#*"
                             << "03656" << true;
    QTest::newRow("# letter") << "#*"
                              << "МОСКВА" << false;
    QTest::newRow("## two digits") << "4##"
                                   << "495" << true;
    QTest::newRow("# not two") << "#"
                               << "12" << false;
    // [list]
    QTest::newRow("list in") << "[АБВ]*"
                             << "БЕРЁЗОВО" << true;
    QTest::newRow("list out") << "[АБВ]*"
                              << "ГОРИ" << false;
    QTest::newRow("list specials are literal") << "[?*#]"
                                               << "*" << true;
    QTest::newRow("list special ? is not a wildcard") << "[?]"
                                                      << "Ж" << false;
    QTest::newRow("[[] is a bracket") << "[[]*"
                                      << "[X" << true;
    QTest::newRow("hyphen at the start is itself") << "[-А]"
                                                   << "-" << true;
    QTest::newRow("hyphen at the end is itself") << "[А-]"
                                                 << "-" << true;
    QTest::newRow("[] matches no character") << "А[]Б"
                                             << "АБ" << true;
    // [a-z] ranges by character code
    QTest::newRow("range in") << "[А-Я]*"
                              << "ЖУКОВ" << true;
    QTest::newRow("range edge") << "[А-Я]"
                                << "Я" << true;
    QTest::newRow("range leaves out Ё") << "[А-Я]"
                                        << "Ё" << false;
    QTest::newRow("digit range") << "[0-3]##"
                                 << "343" << true;
    QTest::newRow("digit range out") << "[0-3]##"
                                     << "495" << false;
    QTest::newRow("range and list") << "[A-CЁ]*"
                                    << "ЁЛКИНО" << true;
    QTest::newRow("single-char range") << "[Б-Б]"
                                       << "Б" << true;
    // lists whose ranges overlap, touch, repeat or come in any order
    QTest::newRow("overlapping ranges") << "[Д-ИА-Е]"
                                        << "Б" << true;
    QTest::newRow("overlapping ranges, past both") << "[Д-ИА-Е]"
                                                   << "К" << false;
    QTest::newRow("touching ranges") << "[Г-ДА-В]"
                                     << "Г" << true;
    QTest::newRow("range inside a range") << "[А-ЯВ-Г]"
                                          << "Ю" << true;
    QTest::newRow("characters out of order") << "[ЯМА]"
                                             << "М" << true;
    QTest::newRow("between listed characters") << "[ЯМА]"
                                               << "Л" << false;
    QTest::newRow("a character repeated")
        << QString("[" + QString(1000, u'~') + "]") << "~" << true;
    QTest::newRow("a character repeated, another")
        << QString("[" + QString(1000, u'~') + "]") << "А" << false;
    QTest::newRow("negated overlapping ranges") << "[!0-57-93-6]"
                                                << "5" << false;
    QTest::newRow("the last code unit") << QString("[") + QChar(0xFFF0) + "-" + QChar(0xFFFF) + "]"
                                        << QString(QChar(0xFFFF)) << true;
    // a pattern that needs more characters than the text has
    QTest::newRow("longer than the text") << QString("*" + QString(500, u'?')) << "МОСКВА" << false;
    QTest::newRow("as long as the text") << "*??????"
                                         << "МОСКВА" << true;
    // [!list]
    QTest::newRow("not in list") << "[!0-9]*"
                                 << "МОСКВА" << true;
    QTest::newRow("not in list fails") << "[!0-9]*"
                                       << "495" << false;
    QTest::newRow("[!] any char") << "[!]"
                                  << "Ы" << true;
    QTest::newRow("! outside brackets is itself") << "!*"
                                                  << "!A" << true;
    // any other character matches itself
    QTest::newRow("literal") << "МОСКВА"
                             << "МОСКВА" << true;
    QTest::newRow("literal differs") << "МОСКВА"
                                     << "МОСКВЫ" << false;
    QTest::newRow("no case folding") << "москва"
                                     << "МОСКВА" << false;
    QTest::newRow("] outside brackets is itself") << "]"
                                                  << "]" << true;
    QTest::newRow("Ё itself") << "БЕРЁЗ*"
                              << "БЕРЁЗОВО" << true;
    QTest::newRow("Ё is not Е") << "БЕРЕЗ*"
                                << "БЕРЁЗОВО" << false;
    QTest::newRow("blank and punctuation") << "О-В М*"
                                           << "О-В МЭН" << true;
}

void TestPattern::matches() {
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, match);
    const SearchPattern p(pattern);
    QVERIFY(p.isValid());
    QCOMPARE(p.matches(text), match);
}

void TestPattern::invalidPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::newRow("unclosed [") << "[";
    QTest::newRow("unclosed list") << "МОС[АБ*";
    QTest::newRow("unclosed negated list") << "[!А";
    QTest::newRow("reversed range") << "[Я-А]*";
    QTest::newRow("reversed digit range") << "[9-0]";
    QTest::newRow("reversed range after a good one") << "[А-В][z-a]";
}

void TestPattern::invalidPatterns() {
    QFETCH(QString, pattern);
    const SearchPattern p(pattern);
    QVERIFY(!p.isValid());
    QVERIFY(!p.matches(QString()));
    QVERIFY(!p.matches(QStringLiteral("[")));
}

void TestPattern::quickSearchPattern_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    QTest::newRow("lower case") << "мос"
                                << "МОС*"
                                << "МОСКВА" << true;
    QTest::newRow("ё read as е") << "берёз"
                                 << "БЕРЕЗ*"
                                 << "БЕРЕЗОВО" << true;
    QTest::newRow("Ё read as Е") << "БЕРЁЗ"
                                 << "БЕРЕЗ*"
                                 << "БЕРЕЗОВО" << true;
    QTest::newRow("Ukrainian letters") << "слов'янськ"
                                       << "СЛОВ'ЯНСЬК*"
                                       << "СЛОВ'ЯНСЬК" << true;
    QTest::newRow("Ukrainian і ї є read as и и е") << "Київ, Єнакієве, Ірпінь"
                                                   << "КИИВ, ЕНАКИЕВЕ, ИРПИНЬ*"
                                                   << "КИИВ, ЕНАКИЕВЕ, ИРПИНЬ" << true;
    QTest::newRow("latin") << "aachen"
                           << "AACHEN*"
                           << "AACHEN" << true;
    QTest::newRow("blanks trimmed") << "  мос  "
                                    << "МОС*"
                                    << "МОСКВА" << true;
    QTest::newRow("inner blank kept") << "о-в м"
                                      << "О-В М*"
                                      << "О-В МЭН" << true;
    QTest::newRow("empty box matches anything") << ""
                                                << "*"
                                                << "АБВ" << true;
    QTest::newRow("only blanks") << "   "
                                 << "*"
                                 << "" << true;
    QTest::newRow("tab is not trimmed") << "\t"
                                        << "\t*"
                                        << "АБВ" << false;
}

void TestPattern::quickSearchPattern() {
    QFETCH(QString, typed);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, match);
    QCOMPARE(QuickSearchPattern(typed), pattern);
    QCOMPARE(SearchPattern(QuickSearchPattern(typed)).matches(text), match);
}

// Every character the tables can hold upper-cases as Qt's full case mapping does it.
void TestPattern::upperCaseCoversWindows1251() {
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    const QString text = phonecodes::DecodeCp1251(all);
    QCOMPARE(text.size(), all.size());
    QCOMPARE(phonecodes::UpperCase(text), text.toUpper());
    QCOMPARE(phonecodes::UpperCase(u"ёлки, Ёж, їжак, ђак"), QStringLiteral("ЁЛКИ, ЁЖ, ЇЖАК, ЂАК"));
}

// The search's fold: upper case, one character for one, the letters a Russian keyboard lacks
// as the ones typed for them; Serbian letters and Latin I stay.
void TestPattern::searchFold() {
    QCOMPARE(phonecodes::SearchFold(u"ёЁ єЄ іІ їЇ ґ ђ ј I i"),
             QStringLiteral("ЕЕ ЕЕ ИИ ИИ Ґ Ђ Ј I I"));
    QCOMPARE(phonecodes::SearchFold(u""), QString());
}

QTEST_GUILESS_MAIN(TestPattern)
#include "test_phonecodes_pattern.moc"
