// The program's texts without misspellings: every text mended beside the text it replaced,
// then a sweep through what the windows show for the misspellings themselves and for words
// that mix Latin and Cyrillic look-alike letters.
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

// Where each mended text is read from now.
const std::map<QString, std::function<QString()>>& places() {
    static const std::map<QString, std::function<QString()>> all{
        {"pictogram 4 title", [] { return pictogramTitle(4); }},
        {"pictogram 5, third paragraph", [] { return pictogramParagraph(5, 3); }},
        {"pictogram 11 title", [] { return pictogramTitle(11); }},
        {"pictogram 16 title", [] { return pictogramTitle(16); }},
        {"pictogram 17 title", [] { return pictogramTitle(17); }},
        {"pictogram 18 title", [] { return pictogramTitle(18); }},
        {"pictogram 22 title", [] { return pictogramTitle(22); }},
        {"pictogram 24 title", [] { return pictogramTitle(24); }},
        {"pictogram 30 title", [] { return pictogramTitle(30); }},
        {"care 3", [] { return caresymbols::Meaning(3); }},
        {"care 7", [] { return caresymbols::Meaning(7); }},
        {"care 10", [] { return caresymbols::Meaning(10); }},
        {"care 11", [] { return caresymbols::Meaning(11); }},
        {"care 15", [] { return caresymbols::Meaning(15); }},
        {"care 16", [] { return caresymbols::Meaning(16); }},
        {"care 23", [] { return caresymbols::Meaning(23); }},
        {"care 25", [] { return caresymbols::Meaning(25); }},
        {"care 26", [] { return caresymbols::Meaning(26); }},
        {"care 28", [] { return caresymbols::Meaning(28); }},
        {"care 29", [] { return caresymbols::Meaning(29); }},
        {"About notice", [] { return aboutLabel("Label7"); }},
        {"About site caption", [] { return aboutLabel("Label11"); }},
        {"menu tool tip 1", [] { return QString::fromUtf8(Sections()[1].toolTip); }},
        {"error report question", [] { return ErrorReportQuestion(); }},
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
        QCOMPARE(place->second(), mended);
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
    }
};

QTEST_MAIN(TestShellTexts)
#include "test_shell_texts.moc"
