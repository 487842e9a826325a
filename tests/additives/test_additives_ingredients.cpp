#include "additives/AdditiveNames.h"
#include "additives/CodeSpellings.h"
#include "additives/Ingredients.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace additives;

namespace {

// The canonical names of the codes found, joined by blanks: "E330 E211".
QString codesOf(const std::vector<FoundAdditive>& found) {
    QStringList names;
    for (const FoundAdditive& additive : found)
        names << additive.codeName();
    return names.join(u' ');
}

QString writtenCodes(const QString& text) {
    QStringList names;
    for (const WrittenCode& code : FindWrittenCodes(text))
        names << CanonicalName(code.code);
    return names.join(u' ');
}

QString writtenNames(const QString& text) {
    QStringList names;
    for (const WrittenName& name : FindWrittenNames(text))
        names << CanonicalName(name.code);
    return names.join(u' ');
}

} // namespace

class TestAdditivesIngredients : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codeSpellings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("asWritten"); // of the first code found

        QTest::newRow("Latin") << "E330"
                               << "E330"
                               << "E330";
        QTest::newRow("Cyrillic upper") << "Е330"
                                        << "E330"
                                        << "Е330";
        QTest::newRow("Cyrillic lower, hyphen") << "е-621"
                                                << "E621"
                                                << "е-621";
        QTest::newRow("Latin lower") << "e202"
                                     << "E202"
                                     << "e202";
        QTest::newRow("blank") << "E 211"
                               << "E211"
                               << "E 211";
        QTest::newRow("no-break blank") << "E\u00A0211"
                                        << "E211"
                                        << "E\u00A0211";
        QTest::newRow("dot") << "E.471"
                             << "E471"
                             << "E.471";
        QTest::newRow("hyphen") << "Е-471"
                                << "E471"
                                << "Е-471";
        QTest::newRow("four digits") << "E 1422"
                                     << "E1422"
                                     << "E 1422";
        QTest::newRow("letter") << "E150d"
                                << "E150d"
                                << "E150d";
        QTest::newRow("upper letter") << "E160B"
                                      << "E160b"
                                      << "E160B";
        QTest::newRow("Cyrillic letter а") << "Е160а"
                                           << "E160a"
                                           << "Е160а";
        QTest::newRow("Cyrillic letter с") << "Е150с"
                                           << "E150c"
                                           << "Е150с";
        QTest::newRow("letter and subkind") << "E160a(ii)"
                                            << "E160a"
                                            << "E160a(ii)";
        QTest::newRow("subkind in brackets") << "E500(ii)"
                                             << "E500"
                                             << "E500(ii)";
        QTest::newRow("bare subkind") << "E500ii, E450i"
                                      << "E500 E450"
                                      << "E500ii";
        QTest::newRow("in a list") << "вода, регулятор кислотности (Е330), консервант E 211."
                                   << "E330 E211"
                                   << "Е330";
        QTest::newRow("repeats kept") << "E330 и снова E-330"
                                      << "E330 E330"
                                      << "E330";
        QTest::newRow("line end after") << "E415\nE412"
                                        << "E415 E412"
                                        << "E415";
        QTest::newRow("OCR O for 0") << "E1O0"
                                     << "E100"
                                     << "E1O0";
        QTest::newRow("OCR Cyrillic О for 0") << "Е33О"
                                              << "E330"
                                              << "Е33О";
        QTest::newRow("OCR l for 1") << "E2l1"
                                     << "E211"
                                     << "E2l1";
        QTest::newRow("OCR I for 1") << "EI42"
                                     << "E142"
                                     << "EI42";
        QTest::newRow("too few real digits") << "EOlO"
                                             << ""
                                             << "";
        QTest::newRow("inside a longer number") << "E3301"
                                                << ""
                                                << "";
        QTest::newRow("five digits") << "E33011"
                                     << ""
                                     << "";
        QTest::newRow("four digits not from 1000") << "E2110"
                                                   << ""
                                                   << "";
        QTest::newRow("after a letter") << "ME330"
                                        << ""
                                        << "";
        QTest::newRow("after a digit") << "5E330"
                                       << ""
                                       << "";
        QTest::newRow("a word glued on") << "E330mg"
                                         << ""
                                         << "";
        QTest::newRow("two digits") << "E33"
                                    << ""
                                    << "";
        QTest::newRow("below 100") << "E099"
                                   << ""
                                   << "";
        QTest::newRow("two separators") << "E - 330"
                                        << ""
                                        << "";
        QTest::newRow("price") << "цена 330 руб., масса 211 г"
                               << ""
                               << "";
        QTest::newRow("weight in a word") << "Белки 330 г"
                                          << ""
                                          << "";
        QTest::newRow("unclosed subkind") << "E160a(ii"
                                          << "E160a"
                                          << "E160a";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // A letter in parentheses after a code is its letter.
        QTest::newRow("letter in parentheses, Cyrillic") << "Е472(е)"
                                                         << "E472e"
                                                         << "Е472(е)";
        QTest::newRow("letter in parentheses, Latin") << "E160(a), E471"
                                                      << "E160a E471"
                                                      << "E160(a)";
        QTest::newRow("Roman subkind stays no letter") << "E450(i)"
                                                       << "E450"
                                                       << "E450(i)";
        // OCR's confusions inside codes.
        QTest::newRow("pound sign for E") << "£450"
                                          << "E450"
                                          << "£450";
        QTest::newRow("euro sign for E") << "эмульгатор €471"
                                         << "E471"
                                         << "€471";
        QTest::newRow("l and a blank for 1") << "краситель El 20,"
                                             << "E120"
                                             << "El 20";
        QTest::newRow("I for 1") << "EI20"
                                 << "E120"
                                 << "EI20";
        QTest::newRow("price in euro is no code") << "€ 4,50"
                                                  << ""
                                                  << "";
    }
    void codeSpellings() {
        QFETCH(QString, text);
        QFETCH(QString, codes);
        QFETCH(QString, asWritten);
        QCOMPARE(writtenCodes(text), codes);
        const std::vector<WrittenCode> found = FindWrittenCodes(text);
        if (!found.empty()) {
            QCOMPARE(found.front().asWritten, asWritten);
            QCOMPARE(text.mid(found.front().position, asWritten.size()), asWritten);
        }
    }

    void names_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("codes");

        QTest::newRow("nominative") << "лимонная кислота"
                                    << "E330";
        QTest::newRow("genitive") << "лимонной кислоты"
                                  << "E330";
        QTest::newRow("instrumental") << "с лимонной кислотой"
                                      << "E330";
        QTest::newRow("reversed") << "кислота лимонная"
                                  << "E330";
        QTest::newRow("capitals") << "ЛИМОННАЯ КИСЛОТА"
                                  << "E330";
        QTest::newRow("benzoate genitive") << "бензоата натрия"
                                           << "E211";
        QTest::newRow("metal first") << "натрия бензоат"
                                     << "E211";
        QTest::newRow("sorbate") << "сорбат калия"
                                 << "E202";
        QTest::newRow("sorbate genitive") << "сорбата калия"
                                          << "E202";
        QTest::newRow("glutamate") << "глутамат натрия"
                                   << "E621";
        QTest::newRow("glutamate instrumental") << "глутаматом натрия"
                                                << "E621";
        QTest::newRow("aspartame genitive") << "аспартама"
                                            << "E951";
        QTest::newRow("lecithin") << "лецитин соевый"
                                  << "E322";
        QTest::newRow("lecithins") << "лецитины"
                                   << "E322";
        QTest::newRow("pectin") << "пектина"
                                << "E440";
        QTest::newRow("carrageenan") << "каррагинан"
                                     << "E407";
        QTest::newRow("xanthan genitive") << "ксантановой камеди"
                                          << "E415";
        QTest::newRow("ascorbic") << "аскорбиновая кислота"
                                  << "E300";
        QTest::newRow("nitrite") << "нитрит натрия"
                                 << "E250";
        QTest::newRow("ё as е") << "хинолиновый жёлтый"
                                << "E104";
        QTest::newRow("line-end hyphen") << "лимон-\nной кислоты"
                                         << "E330";
        QTest::newRow("line-end hyphen, CR LF and blanks") << "лимон- \r\n  ной кислоты"
                                                           << "E330";
        // OCR leaves an empty line between the lines of a paragraph.
        QTest::newRow("line-end hyphen, empty line between") << "аскорби-\n\nновая кислота"
                                                             << "E300";
        QTest::newRow("soft hyphen") << "лимон\u00ADная кислота"
                                     << "E330";
        QTest::newRow("words over a line end") << "лимонная\nкислота"
                                               << "E330";
        QTest::newRow("words in quotes") << "желтый «солнечный закат»"
                                         << "E110";
        QTest::newRow("word hyphen") << "бета-каротин"
                                     << "E160a";
        QTest::newRow("mono- and diglycerides") << "моно- и диглицериды жирных кислот"
                                                << "E471";
        QTest::newRow("longest wins") << "ацесульфам калия"
                                      << "E950";
        QTest::newRow("three words") << "камеди рожкового дерева"
                                     << "E410";
        QTest::newRow("comma ends a name") << "бензоат, натрия"
                                           << "";
        QTest::newRow("bracket ends a name") << "лимонная (кислота)"
                                             << "";
        QTest::newRow("two names next to each other") << "бензоат натрия сорбат калия"
                                                      << "E211 E202";
        QTest::newRow("a longer word") << "пектиновые волокна"
                                       << "";
        QTest::newRow("acidity is no acid") << "регулятор кислотности"
                                            << "";
        QTest::newRow("no additive") << "мука пшеничная, сахар, соль, вода"
                                     << "";
        // Names of the current list and the short forms labels use.
        QTest::newRow("xanthan short") << "загуститель ксантан"
                                       << "E415";
        QTest::newRow("carrageenan short") << "каррагена"
                                           << "E407";
        QTest::newRow("lysozyme") << "консервант лизоцим"
                                  << "E1105";
        QTest::newRow("pyrophosphates") << "пирофосфаты"
                                        << "E450";
        QTest::newRow("tripolyphosphate") << "триполифосфата натрия"
                                          << "E451";
        QTest::newRow("norbixin") << "краситель норбиксин"
                                  << "E160b";
        QTest::newRow("capsanthin") << "капсантин"
                                    << "E160c";
        QTest::newRow("talc") << "тальк"
                              << "E553b";
        QTest::newRow("nitrogen") << "упаковано в среде азота"
                                  << "E941";
        QTest::newRow("sucralose") << "подсластитель сукралоза"
                                   << "E955";
        QTest::newRow("modified starch of the list") << "дикрахмалфосфат ацетилированный"
                                                     << "E1414";
        QTest::newRow("sugar colour IV") << "краситель сахарный колер IV"
                                         << "E150d";
        QTest::newRow("sugar colour I") << "колер сахарный I"
                                        << "E150a";
        QTest::newRow("sugar colour, class unsaid") << "сахарный колер"
                                                    << "E150";
        // The longest name wins: glycerol esters of wood rosin are not glycerol.
        QTest::newRow("rosin esters") << "эфиры глицерина и смоляных кислот"
                                      << "E445";
        QTest::newRow("glycerol alone") << "глицерин"
                                        << "E422";
        QTest::newRow("azorubine alternative") << "кармуазин"
                                               << "E122";
        QTest::newRow("fatty acids of a nutrition table") << "насыщенные жирные кислоты"
                                                          << "";
        QTest::newRow("golden is no gold") << "золотистый сахар"
                                           << "";
    }
    void names() {
        QFETCH(QString, text);
        QFETCH(QString, codes);
        QCOMPARE(writtenNames(text), codes);
    }

    void nameKeepsItsText() {
        const QString text = QStringLiteral("вода, лимон-\nной кислоты.");
        const std::vector<WrittenName> found = FindWrittenNames(text);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].position, text.indexOf(u'л'));
        QCOMPARE(found[0].asWritten, QStringLiteral("лимон-\nной кислоты"));
    }

    void everyTableNameIsFound() {
        for (const AdditiveName& entry : AdditiveNames()) {
            const QString name = QString::fromUtf16(entry.name);
            QCOMPARE(writtenNames(name), CanonicalName(entry.code));
            QVERIFY2(name == name.toLower() && !name.contains(u'ё'), qPrintable(name));
        }
    }

    void analysis() {
        const QString text = QStringLiteral(
            "Состав: вода, сахар, регулятор кислотности лимонная кислота (E330), консерванты: "
            "бензоат натрия, Е-211, сорбата калия; краситель E 120, E160a(ii), Е121; "
            "усилитель вкуса глутамат натрия, E1422, E 330, пеногаситель E999.");
        const std::vector<FoundAdditive> found = AnalyseIngredients(text);
        QCOMPARE(codesOf(found), QStringLiteral("E330 E211 E202 E120 E160a E121 E621 E1422 E999"));
        QCOMPARE(found[0].asWritten, QStringLiteral("лимонная кислота"));
        QCOMPARE(found[0].name, QStringLiteral("Лимонная кислота"));
        QCOMPARE(found[0].group, QStringLiteral("Антиоксиданты"));
        QCOMPARE(found[0].function,
                 QStringLiteral("Регулятор кислотности, антиокислитель, комплексообразователь"));
        QCOMPARE(found[1].asWritten, QStringLiteral("бензоат натрия"));
        QCOMPARE(found[3].asWritten, QStringLiteral("E 120"));
        // The additive's own name from the list, never the purpose text.
        QCOMPARE(found[3].name, QStringLiteral("Кармины"));
        QCOMPARE(found[5].name, QStringLiteral("Цитрусовый красный 2"));
        QVERIFY(found[5].banned);
        QCOMPARE(found[7].name, QStringLiteral("Ацетилированный дикрахмаладипат"));
        QCOMPARE(found[7].function, QStringLiteral("Загуститель, стабилизатор"));
        QCOMPARE(found[8].name, QStringLiteral("Экстракт квиллайи"));
        QCOMPARE(found[8].function, QStringLiteral("Пенообразователь"));
        QVERIFY(!found[0].banned);
        QCOMPARE(IngredientsSummary(found),
                 QStringLiteral("Найдено добавок: 9, запрещённых: 1, опасных: 6"));
    }

    // A name and its code side by side are one additive, the more exact one.
    void nameAndCodeCountOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("codes");
        QTest::newRow("soda's label") << "Вода, сахар, краситель сахарный колер (E150d), регулятор "
                                         "кислотности ортофосфорная кислота, кофеин"
                                      << "E150d E338";
        QTest::newRow("class and code") << "краситель сахарный колер IV (E150d)"
                                        << "E150d";
        QTest::newRow("code before name") << "E150d (сахарный колер)"
                                          << "E150d";
        QTest::newRow("carotene and its code") << "бета-каротин (E160a)"
                                               << "E160a";
        QTest::newRow("far apart stay two") << "сахарный колер, вода, соль, E150d"
                                            << "E150 E150d";
        QTest::newRow("other numbers stay two") << "лимонная кислота (E331)"
                                                << "E330 E331";
    }
    void nameAndCodeCountOnce() {
        QFETCH(QString, text);
        QFETCH(QString, codes);
        QCOMPARE(codesOf(AnalyseIngredients(text)), codes);
    }

    void danger_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("banned");
        QTest::addColumn<bool>("dangerous");
        QTest::addColumn<QString>("danger");
        QTest::newRow("safe") << "E330" << false << false << "Безопасен";
        QTest::newRow("allergen") << "E202" << false << true << "Является аллергеном";
        QTest::newRow("banned") << "E240" << true << true
                                << "Сомнителен (Может вызывать злокачественные опухоли)";
        QTest::newRow("lettered, no information") << "E160a" << false << false << "Нет сведений";
    }
    void danger() {
        QFETCH(QString, code);
        QFETCH(bool, banned);
        QFETCH(bool, dangerous);
        QFETCH(QString, danger);
        const std::vector<FoundAdditive> found = AnalyseIngredients(code);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].banned, banned);
        QCOMPARE(found[0].dangerous, dangerous);
        QCOMPARE(found[0].danger, danger);
        QVERIFY(found[0].known);
    }

    void codeUnknownToTheBase() {
        const std::vector<FoundAdditive> found = AnalyseIngredients(u"E799");
        QCOMPARE(found.size(), size_t(1));
        QVERIFY(!found[0].known);
        QCOMPARE(found[0].group, QStringLiteral("Нет сведений"));
        QCOMPARE(found[0].danger, QStringLiteral("Нет сведений"));
        QVERIFY(!found[0].dangerous);
    }

    void summary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << "мука, вода"
                              << "Найдено добавок: 0";
        QTest::newRow("safe only") << "E330, E300"
                                   << "Найдено добавок: 2";
        QTest::newRow("dangerous") << "E330, E211"
                                   << "Найдено добавок: 2, запрещённых: 0, опасных: 1";
    }
    void summary() {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QCOMPARE(IngredientsSummary(AnalyseIngredients(text)), summary);
    }

    void garbage() {
        // Random UTF-16 units, lone surrogates included: no crash, and whatever is found is a
        // real code.
        QRandomGenerator random(23);
        QString text(200'000, Qt::Uninitialized);
        for (QChar& c : text)
            c = QChar(char16_t(random.bounded(0x10000)));
        for (const FoundAdditive& additive : AnalyseIngredients(text))
            QVERIFY(additive.code >= CodeValue::of(100));
    }

    void longTextReadsAsItsParts() {
        // Real lists of many shapes, glued into a long text: what the whole text gives is what
        // its parts give one by one, at the same places, however far into the text they stand.
        const QStringList parts{
            QStringLiteral("Состав: вода, сахар, регулятор кислотности лимонная кислота (E330), "
                           "консерванты: бензоат натрия, Е-211, сорбата калия"),
            QStringLiteral("краситель E 120, E160a(ii), Е121; усилитель вкуса глутамат натрия"),
            QStringLiteral("ЗАГУСТИТЕЛИ: КСАНТАНОВАЯ КАМЕДЬ, камеди рожкового дерева, E1422"),
            QStringLiteral("эмульгаторы моно- и диглицериды жирных кислот, лецитин соевый"),
            QStringLiteral("антиокислитель аскорбиновая\nкислота, кислота лимон-\nная, E3301"),
            QStringLiteral("подсластители: аспартам, ацесульфам калия; натрия бензоат"),
            QStringLiteral("краситель бета-каротин, желтый «солнечный закат», хинолиновый жёлтый"),
            QStringLiteral("пектиновые волокна, ME330, Е-471, E 1422, лимон\u00ADная кислота"),
        };
        QRandomGenerator random(29);
        QString text;
        std::vector<WrittenName> names;
        std::vector<WrittenCode> codes;
        qsizetype everyPartSeen = 0;
        QSet<qsizetype> seen;
        while (text.size() < 300'000) {
            const qsizetype p = random.bounded(parts.size());
            for (WrittenName name : FindWrittenNames(parts[p])) {
                name.position += text.size();
                names.push_back(name);
            }
            for (WrittenCode code : FindWrittenCodes(parts[p])) {
                code.position += text.size();
                codes.push_back(code);
            }
            text += parts[p] + QStringLiteral(",\n");
            seen.insert(p);
            if (everyPartSeen == 0 && seen.size() == parts.size())
                everyPartSeen = text.size();
        }
        QVERIFY(everyPartSeen > 0);

        const std::vector<WrittenName> foundNames = FindWrittenNames(text);
        QCOMPARE(foundNames.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            QCOMPARE(foundNames[i].code, names[i].code);
            QCOMPARE(foundNames[i].position, names[i].position);
            QCOMPARE(foundNames[i].asWritten, names[i].asWritten);
        }
        const std::vector<WrittenCode> foundCodes = FindWrittenCodes(text);
        QCOMPARE(foundCodes.size(), codes.size());
        for (size_t i = 0; i < codes.size(); ++i) {
            QCOMPARE(foundCodes[i].code, codes[i].code);
            QCOMPARE(foundCodes[i].position, codes[i].position);
            QCOMPARE(foundCodes[i].asWritten, codes[i].asWritten);
        }

        // The repeats after every part has been seen add nothing, and change no first mention.
        const std::vector<FoundAdditive> whole = AnalyseIngredients(text);
        const std::vector<FoundAdditive> start = AnalyseIngredients(text.left(everyPartSeen));
        QCOMPARE(codesOf(whole), codesOf(start));
        for (size_t i = 0; i < whole.size(); ++i)
            QCOMPARE(whole[i].asWritten, start[i].asWritten);
        QStringList all = codesOf(whole).split(u' ');
        all.sort();
        QCOMPARE(all, (QStringList{"E104", "E110", "E120", "E121", "E1422", "E160a", "E202", "E211",
                                   "E300", "E322", "E330", "E410", "E415", "E471", "E621", "E950",
                                   "E951"}));
    }

    void longText() {
        // A megabyte of list: everything found once, in order.
        QString text;
        while (text.size() < 1'000'000)
            text += QStringLiteral("сахар, лимонная кислота, E211, вода, ");
        text += QStringLiteral("аспартам");
        QCOMPARE(codesOf(AnalyseIngredients(text)), QStringLiteral("E330 E211 E951"));
    }
};

QTEST_APPLESS_MAIN(TestAdditivesIngredients)
#include "test_additives_ingredients.moc"
