// The program's texts without misspellings: every text mended beside the text it replaced,
// then a sweep through what the windows show for the misspellings themselves and for words
// that mix Latin and Cyrillic look-alike letters.
#include "additives/AdditiveTable.h"
#include "additives/Categories.h"
#include "additives/CodeValue.h"
#include "additives/Description.h"
#include "barcodes/PrefixTable.h"
#include "caresymbols/CareCatalogue.h"
#include "pictograms/Catalogue.h"
#include "shell/AboutDialog.h"
#include "shell/ErrorReport.h"
#include "shell/MainWindow.h"
#include "shell/Sections.h"
#include "support/GuiTest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <map>

namespace {

QString pictogramTitle(int row) {
    return pictograms::catalogue().at(row - 1).title;
}
QString pictogramParagraph(int row, int paragraph) {
    return pictograms::catalogue()
        .at(row - 1)
        .description.split(QStringLiteral("\r\n"))
        .at(paragraph - 1);
}
QString aboutLabel(const char* name) {
    AboutDialog about;
    return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

QString categoryNamed(int number) {
    for (const additives::Category& c : additives::Categories)
        if (c.number == number)
            return additives::categoryName(c);
    return {};
}

// What the additive section says of every code of its table: group, purpose, action, danger.
QStringList additiveDescriptions() {
    QStringList texts;
    static const QRegularExpression number(QStringLiteral("^E(\\d+)"));
    for (const QString& entry : additives::scanEntries()) {
        const QRegularExpressionMatch m = number.match(entry);
        if (!m.hasMatch())
            continue;
        const additives::Description d =
            additives::Describe(additives::CodeValue::of(m.captured(1).toLongLong()));
        texts << d.group << d.purpose << d.action << d.danger;
    }
    return texts;
}

// Where each mended text is read from now: one text, or the many texts of a kind, among which
// the mended wording stands and the old one no longer does.
const std::map<QString, std::function<QStringList()>>& places() {
    static const std::map<QString, std::function<QStringList()>> all{
        {"pictogram 4 title", [] { return QStringList{pictogramTitle(4)}; }},
        {"pictogram 5, third paragraph", [] { return QStringList{pictogramParagraph(5, 3)}; }},
        {"pictogram 11 title", [] { return QStringList{pictogramTitle(11)}; }},
        {"pictogram 16 title", [] { return QStringList{pictogramTitle(16)}; }},
        {"pictogram 17 title", [] { return QStringList{pictogramTitle(17)}; }},
        {"pictogram 18 title", [] { return QStringList{pictogramTitle(18)}; }},
        {"pictogram 22 title", [] { return QStringList{pictogramTitle(22)}; }},
        {"pictogram 24 title", [] { return QStringList{pictogramTitle(24)}; }},
        {"pictogram 30 title", [] { return QStringList{pictogramTitle(30)}; }},
        {"care 3", [] { return QStringList{caresymbols::Meaning(3)}; }},
        {"care 7", [] { return QStringList{caresymbols::Meaning(7)}; }},
        {"care 10", [] { return QStringList{caresymbols::Meaning(10)}; }},
        {"care 11", [] { return QStringList{caresymbols::Meaning(11)}; }},
        {"care 15", [] { return QStringList{caresymbols::Meaning(15)}; }},
        {"care 16", [] { return QStringList{caresymbols::Meaning(16)}; }},
        {"care 23", [] { return QStringList{caresymbols::Meaning(23)}; }},
        {"care 25", [] { return QStringList{caresymbols::Meaning(25)}; }},
        {"care 26", [] { return QStringList{caresymbols::Meaning(26)}; }},
        {"care 28", [] { return QStringList{caresymbols::Meaning(28)}; }},
        {"care 29", [] { return QStringList{caresymbols::Meaning(29)}; }},
        {"About notice", [] { return QStringList{aboutLabel("Label7")}; }},
        {"About site caption", [] { return QStringList{aboutLabel("Label11")}; }},
        {"menu tool tip 1", [] { return QStringList{QString::fromUtf8(Sections()[1].toolTip)}; }},
        {"error report question", [] { return QStringList{ErrorReportQuestion()}; }},
        {"prefix table", [] { return barcodes::PrefixRows(barcodes::BarcodeType::Ean13); }},
        {"additive category 15", [] { return QStringList{categoryNamed(15)}; }},
        {"additive category 17", [] { return QStringList{categoryNamed(17)}; }},
        {"additive action of the antioxidants",
         [] { return QStringList{additives::Describe(additives::CodeValue::of(300)).action}; }},
        {"additive danger words", [] { return additiveDescriptions(); }},
        {"additive warning of the restricted list", [] { return additiveDescriptions(); }},
    };
    return all;
}

// Words with Latin and Cyrillic letters together, such as "Cайт" with a Latin C.
QStringList mixedWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
        bool latin = false, cyrillic = false;
        for (const QChar c : m.capturedView()) {
            latin |= c.script() == QChar::Script_Latin;
            cyrillic |= c.script() == QChar::Script_Cyrillic;
        }
        if (latin && cyrillic)
            found << m.captured();
    }
    return found;
}

// The misspellings mended, as fragments that must appear nowhere.
const QStringList Misspellings{
    "Алерген",
    "алерген",
    "дейтвие",
    "комлекс",
    "Больщое",
    "Treibmlifel",
    "асоциац",
    "агенство",
    "Беларусск",
    "Тайланд",
    "програмн",
    "Штри-",
    "монофлот",
    "трифлот",
    "50 С и выше",
    "выжимать",
    "conformite European",
};

void collectTexts(const QWidget* root, QStringList& texts) {
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName() << w->windowTitle();
        if (auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (auto* edit = qobject_cast<const QPlainTextEdit*>(w))
            texts << edit->toPlainText();
    }
}

} // namespace

class TestShellTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each text mended, where it stands, beside the text it replaced.
    void mended_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mended");
        const auto row = [](const char* where, const char* source, const char* mended) {
            QTest::newRow(where) << QString::fromUtf8(where) << QString::fromUtf8(source)
                                 << QString::fromUtf8(mended);
        };
        row("pictogram 4 title", "Беларусский знак соответствия", "Белорусский знак соответствия");
        row("pictogram 5, third paragraph",
            "Аббревиатура 'CE' соответствует французскому 'conformite European'",
            "Аббревиатура 'CE' соответствует французскому 'Conformité Européenne'");
        row("pictogram 11 title", "Знак TUV Rheinland ", "Знак TÜV Rheinland ");
        row("pictogram 16 title", "TUV", "TÜV");
        row("pictogram 17 title", "Датское агенство стандартизации",
            "Датское агентство стандартизации");
        row("pictogram 18 title", "Финская асоциация стандартов", "Финская ассоциация стандартов");
        row("pictogram 22 title", "''Der Grune Punkt'' (''Зеленая точка'')",
            "''Der Grüne Punkt'' (''Зеленая точка'')");
        row("pictogram 24 title", "''Скандинавский Лебедь'' - MILJOMARKT ",
            "''Скандинавский Лебедь'' - MILJÖMÄRKT ");
        row("pictogram 30 title", "Treibmlifel", "Treibmittel");
        row("care 3",
            "Деликатная стирка. Больщое количество воды, минимальная механическая обработка, "
            "быстрое полоскание.",
            "Деликатная стирка. Большое количество воды, минимальная механическая обработка, "
            "быстрое полоскание.");
        // ISO 3758: the number in the tub is the highest temperature.
        row("care 7", "Стирать в горячей воде (50 С и выше)", "Стирать в горячей воде (до 50 С)");
        // ISO 3758: the square with a circle is tumble drying.
        row("care 10", "Можно выжимать и сушить в стиральной машине",
            "Можно сушить в барабанной сушильной машине");
        row("care 11", "Нельзя выжимать и сушить в стиральной машине",
            "Нельзя сушить в барабанной сушильной машине");
        row("care 15", "Щадящие отжим и сушка", "Щадящая сушка в барабанной сушильной машине");
        row("care 16", "Деликатные отжим и сушка",
            "Деликатная сушка в барабанной сушильной машине");
        // The Latin C became the Cyrillic С.
        row("care 23", "C\xd1\x83\xd1\x85\xd0\xb0\xd1\x8f чистка (химчистка)",
            "Сухая чистка (химчистка)");
        // ISO 3758: P is tetrachloroethene and the solvents of F, F hydrocarbons only.
        row("care 25",
            "Чистка с использованием углеводорода, хлорного этилена, монофлотрихлорметана",
            "Чистка с использованием тетрахлорэтилена и углеводородных растворителей");
        row("care 26", "Чистка с использованием углеводорода и трифлотрихлорметана",
            "Чистка только с использованием углеводородных растворителей");
        row("care 28",
            "Щадящая чистка с использованием углеводорода, хлорного этилена, "
            "монофлотрихлорметана",
            "Щадящая чистка с использованием тетрахлорэтилена и углеводородных растворителей");
        row("care 29", "Щадящая чистка с использованием углеводорода и трифлотрихлорметана",
            "Щадящая чистка только с использованием углеводородных растворителей");
        row("About notice",
            "Все материалы предоставлены под редакцией разработчика. Если Вы имеете "
            "исключительные права на представленные в программе материалы и не желаете их "
            "распространения через наш програмный продукт, свяжитесь с нами через "
            "предоставленный адрес электронной почты.",
            "Все материалы предоставлены под редакцией разработчика. Если Вы имеете "
            "исключительные права на представленные в программе материалы и не желаете их "
            "распространения через наш программный продукт, свяжитесь с нами через "
            "предоставленный адрес электронной почты.");
        row("About site caption", "C\xd0\xb0\xd0\xb9\xd1\x82:", "Сайт:");
        row("additive category 15", "Алергенны", "Аллергенны");
        row("additive category 17", "Не прошли полный комлекс испытаний",
            "Не прошли полный комплекс испытаний");
        row("additive action of the antioxidants",
            "Частично положительное дейтвие на организм. Могут быть вредными при термообработке",
            "Частично положительное действие на организм. Могут быть вредными при "
            "термообработке");
        row("additive danger words", "Является алергеном", "Является аллергеном");
        row("additive warning of the restricted list", "Не завершен комлекс испытаний",
            "Не завершен комплекс испытаний");
        row("prefix table", " 885 - Тайланд", " 885 - Таиланд");
        row("menu tool tip 1", "Штри-коды типов EAN-13, EAN-8 и UPC-12",
            "Штрих-коды типов EAN-13, EAN-8 и UPC-12");
        row("error report question",
            "Данная опция позволяет сообщить автору об ошибке или несоответствии в справочниках "
            "программы.\r\nПожалуйста опишите ошибку детально и грамотно. Если Вы заинтересованы "
            "в оперативном исправлении ошибки, то по возможности предоставьте автору правильные "
            "данные или ссылки на них.\r\n\r\nСейчас будет запущена Ваша почтовая программа. "
            "Продолжить?",
            "Данная опция позволяет сообщить автору об ошибке или несоответствии в справочниках "
            "программы.\r\nПожалуйста, опишите ошибку детально и грамотно. Если Вы "
            "заинтересованы в оперативном исправлении ошибки, то по возможности предоставьте "
            "автору правильные данные или ссылки на них.\r\n\r\nСейчас будет запущена Ваша "
            "почтовая программа. Продолжить?");
    }
    void mended() {
        QFETCH(QString, where);
        QFETCH(QString, source);
        QFETCH(QString, mended);
        QVERIFY(mended != source);
        const auto place = places().find(where);
        QVERIFY2(place != places().end(), qPrintable(where));
        const QStringList now = place->second();
        if (now.size() == 1) {
            QCOMPARE(now.front(), mended);
            return;
        }
        bool found = false;
        for (const QString& text : now) {
            found |= text.contains(mended);
            QVERIFY2(!text.contains(source), qPrintable(text));
        }
        QVERIFY2(found, qPrintable(mended));
    }

    // The sweep itself finds what it looks for.
    void mixedWordsAreFound_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("Latin C in a Russian word")
            << QString::fromUtf8("C\xd0\xb0\xd0\xb9\xd1\x82: адрес")
            << QStringList{QString::fromUtf8("C\xd0\xb0\xd0\xb9\xd1\x82")};
        QTest::newRow("Cyrillic Е in a code") << QString::fromUtf8("код \xd0\x95"
                                                                   "AN-13")
                                              << QStringList{QString::fromUtf8("\xd0\x95"
                                                                               "AN")};
        QTest::newRow("two scripts, two words")
            << QStringLiteral("IT-оборудование, знак TÜV и ℮") << QStringList();
    }
    void mixedWordsAreFound() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(mixedWords(text), words);
    }

    // The catalogues and every window's texts: no misspelling mended here comes back, and no
    // word mixes Latin and Cyrillic letters.
    void noMisspellingRemains() {
        QStringList texts;
        for (const pictograms::Pictogram& p : pictograms::catalogue())
            texts << p.title << p.description;
        for (int i = 1; i <= int(caresymbols::Catalogue.size()); ++i)
            texts << caresymbols::Meaning(i);
        for (const SectionRow& section : Sections())
            texts << QString::fromUtf8(section.caption) << QString::fromUtf8(section.toolTip);
        texts << ErrorReportQuestion() << NoMailProgramMessage() << ErrorReportSubject();
        texts << additiveDescriptions();
        for (const additives::Category& c : additives::Categories)
            texts << additives::categoryName(c) << additives::categoryText(c.number);
        {
            AboutDialog about;
            collectTexts(&about, texts);
        }
        {
            GuiTest t;
            MainWindow& main = t.open<MainWindow>();
            for (short section = 0; section < short(Sections().size()); ++section) {
                main.showSection(section);
                collectTexts(&main, texts);
            }
        }
        for (const QString& text : texts) {
            for (const QString& wrong : Misspellings)
                QVERIFY2(!text.contains(wrong), qPrintable(text));
            QVERIFY2(mixedWords(text).isEmpty(), qPrintable(text));
        }
        // The prefix table's internal-use row keeps its Latin K on purpose: it sorts that row
        // first. It is the only such word there.
        const QString internalUse = QStringLiteral("K") + QStringLiteral("од");
        for (const QString& row : barcodes::PrefixRows(barcodes::BarcodeType::Ean13)) {
            for (const QString& wrong : Misspellings)
                QVERIFY2(!row.contains(wrong), qPrintable(row));
            const QStringList mixed = mixedWords(row);
            QVERIFY2(mixed.isEmpty() || mixed == QStringList{internalUse}, qPrintable(row));
        }
    }
};

QTEST_MAIN(TestShellTexts)
#include "test_shell_texts.moc"
