#include "pictograms/Catalogue.h"

#include <QRegularExpression>
#include <QTest>

using namespace pictograms;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Quality = QStringLiteral("Знаки соответствия качества и стандартов");
const QString Eco = QStringLiteral("Экологическое маркирование");
const QString Warning = QStringLiteral("Предупреждающие знаки");
const QString Packaging = QStringLiteral("Упаковочные знаки");

QString description(int row) {
    return catalogue().at(row - 1).description;
}

} // namespace

class TestPictogramsCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groups_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("group");
        QTest::newRow("0") << 0 << Quality;
        QTest::newRow("19") << 19 << Quality;
        QTest::newRow("20") << 20 << Eco;
        QTest::newRow("30") << 30 << Eco;
        QTest::newRow("31") << 31 << Warning;
        QTest::newRow("33") << 33 << Warning;
        QTest::newRow("34") << 34 << Packaging;
        QTest::newRow("44") << 44 << Packaging;
        QTest::newRow("45") << 45 << Packaging;
        QTest::newRow("-1") << -1 << Quality;
    }
    void groups() {
        QFETCH(int, row);
        QFETCH(QString, group);
        QCOMPARE(groupOf(row), group);
    }

    void antiCrLf_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no break") << QStringLiteral("один абзац") << QStringLiteral("один абзац");
        QTest::newRow("two paragraphs")
            << QStringLiteral("первый\r\nвторой") << QStringLiteral("первый \tвторой");
        QTest::newRow("three paragraphs")
            << QStringLiteral("а\r\nб\r\nв") << QStringLiteral("а \tб \tв");
        QTest::newRow("lone CR and LF stay")
            << QStringLiteral("а\rб\nв") << QStringLiteral("а\rб\nв");
        QTest::newRow("CR before the pair")
            << QStringLiteral("\r\r\n\n") << QStringLiteral("\r \t\n");
        QTest::newRow("row 1")
            << description(1)
            << QStringLiteral("Государственный знак качества проставлялся в советские времена на "
                              "продукцию отечественных производителей, прошедшую соответствующую "
                              "аттестацию. \tПраво применения знака, а также правила его "
                              "построения и нанесения определялись ГОСТом 1.9-67 от 7 апреля 1967 "
                              "года.");
    }
    void antiCrLf() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        const QString result = asOneLine(text);
        QCOMPARE(result, line);
        QCOMPARE(result.size(), text.size());
    }

    // Titles exactly as they stand; none = an empty description.
    void rows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        const QList<std::pair<const char*, int>> rows{
            {"Знак Качества СССР", 2},
            {"Знак ГОСТ Р (''Ростест'')", 1},
            {"Украинский знак соответствия", 0},
            {"Беларусский знак соответствия", 1},
            {"CE-mark - стандарт Европейского сообщества", 3},
            {"CSA - Канадская Ассоциация Стандартов", 0},
            {"GS-mark", 2},
            {"Знак ENEC", 2},
            {"Знак FCC - федеральной комиссии (США) по коммуникациям", 1},
            {"Знак Британского Института Стандартов - BSI (''kitemark'', ''Воздушный змей'')", 1},
            {"Знак TUV Rheinland ", 2},
            {"Знак UL", 0},
            {"Знак VDE", 0},
            {"Знак Woolmark", 0},
            {"Знак сертификации EnergyStar", 0},
            {"TUV", 2},
            {"Датское агенство стандартизации", 0},
            {"Финская асоциация стандартов", 0},
            {"Институт стандартизации Великобритании", 0},
            {"Перерабатываемый пластик", 8},
            {"''Der Grune Punkt'' (''Зеленая точка'')", 2},
            {"Знак вторичной переработки", 2},
            {"''Скандинавский Лебедь'' - MILJOMARKT ", 3},
            {"''ЭкоЛейбл'' Европейского Сообщества", 1},
            {"''Зеленая Печать'' - ''Green Seal''", 1},
            {"''Голубой ангел''", 1},
            {"KRAV", 2},
            {"''Экологический Выбор'' (Швеция) Good Environmental Choice", 2},
            {"Treibmlifel", 1},
            {"''Содержи город в чистоте''", 1},
            {"''Не выбрасывать!''", 0},
            {"Огнеопасно", 0},
            {"Осторожно кислота", 0},
            {"Вес нетто (Масса нетто)", 1},
            {"Вес брутто (Масса брутто)", 1},
            {"Нетоксичный материал", 2},
            {"Осторожно: хрупкое!", 1},
            {"Беречь от влаги.", 0},
            {"Верх.", 1},
            {"Беречь от нагрева.", 0},
            {"Ограничение температуры.", 1},
            {"Беречь от излучения.", 0},
            {"Центр тяжести.", 1},
            {"Тропическая упаковка.", 0},
        };
        QCOMPARE(rows.size(), RowCount);
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%d", i + 1)
                << i + 1 << QString::fromUtf8(rows[i].first) << rows[i].second;
    }
    void rows() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        const QList<Pictogram> all = catalogue();
        QCOMPARE(all.size(), RowCount);
        const Pictogram& p = all.at(row - 1);
        QCOMPARE(p.title, title);
        if (paragraphs == 0) {
            QCOMPARE(p.description, QString());
            return;
        }
        const QStringList parts = p.description.split(CrLf);
        QCOMPARE(parts.size(), paragraphs);
        for (const QString& part : parts) {
            // No empty paragraph, no stray line end, no blank at either end.
            QVERIFY2(!part.isEmpty(), qPrintable(p.description));
            QVERIFY(!part.contains(u'\r') && !part.contains(u'\n'));
            QCOMPARE(part.trimmed(), part);
        }
    }

    void quotedRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1
                           << QStringLiteral(
                                  "Государственный знак качества проставлялся в советские времена "
                                  "на продукцию отечественных производителей, прошедшую "
                                  "соответствующую аттестацию.\r\nПраво применения знака, а также "
                                  "правила его построения и нанесения определялись ГОСТом 1.9-67 "
                                  "от 7 апреля 1967 года.");
        QTest::newRow("2") << 2
                           << QStringLiteral(
                                  "Знак соответствия продукции российскому ГОСТу, иногда также "
                                  "называемый ''знак Ростеста''. Наносится на продукцию, "
                                  "подлежащую обязательной сертификации в Системе сертификации "
                                  "ГОСТ Р.");
        QTest::newRow("4") << 4
                           << QStringLiteral(
                                  "Удостоверяет соответствие требованиям СТБ ИСО 9001-2001");
        QTest::newRow("5") << 5
                           << QStringLiteral(
                                  "Обозначение соответствия стандартам качества и безопасности "
                                  "Европейского Союза, которые определяются т.н. Директивами Союза "
                                  "отдельно для каждой группы товаров и продуктов.\r\nЗнак "
                                  "ставится производителем, как декларация того, что продукт "
                                  "соответствует требованиям Директив и может продаваться на "
                                  "территории Европейского Союза.\r\nАббревиатура 'CE' "
                                  "соответствует французскому 'conformite European'");
        QTest::newRow("37") << 37
                            << QStringLiteral(
                                   "Информирует о том, что в упаковке находится хрупкое содержимое "
                                   "(стекло, фарфор, компьютерная техника и т.п.). Иногда "
                                   "сопровождается надписью ''Fragile'' (''Хрупкое'')");
        QTest::newRow("39") << 39
                            << QStringLiteral(
                                   "В разных странах этот знак может сопровождаться различными "
                                   "надписями: ''oben'', ''haut'', ''alto'', ''top''. Указывает, "
                                   "где находится верх предмета в упаковке, если это существенно.");
    }
    void quotedRows() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QCOMPARE(description(row), text);
    }

    // An introduction, then one line per plastic type: number, comma, blank, letter code,
    // " - ", name; type 7 has no letter code.
    void plasticTypes() {
        const QStringList parts = description(20).split(CrLf);
        QCOMPARE(parts.size(), 8);
        const QRegularExpression typed(QStringLiteral("^([1-6]), ([A-Z]+) - \\S.*$"));
        const QStringList codes{"PET", "HDPE", "PVC", "LDPE", "PP", "PS"};
        for (int n = 1; n <= 6; ++n) {
            const QRegularExpressionMatch m = typed.match(parts[n]);
            QVERIFY2(m.hasMatch(), qPrintable(parts[n]));
            QCOMPARE(m.captured(1).toInt(), n);
            QCOMPARE(m.captured(2), codes[n - 1]);
        }
        QCOMPARE(parts[7], QStringLiteral("7 - Другие виды пластика"));
        QVERIFY(parts[0].contains(QStringLiteral("треугольник")));
    }

    // The titles keep their "TUV" as given; the running texts write the German names with
    // their own letters.
    void germanNamesSpelledInFull() {
        QCOMPARE(catalogue().at(10).title, QStringLiteral("Знак TUV Rheinland "));
        QCOMPARE(catalogue().at(15).title, QStringLiteral("TUV"));
        QVERIFY(description(7).contains(QStringLiteral("''Geprüfte Sicherheit''")));
        QVERIFY(description(7).contains(QStringLiteral("TÜV или VDE")));
        QVERIFY(description(11).contains(QStringLiteral("TÜV Rheinland")));
        QVERIFY(description(16).contains(QStringLiteral("Technischer Überwachungsverein")));
        for (const Pictogram& p : catalogue())
            QVERIFY2(!p.description.contains(QStringLiteral("TUV")), qPrintable(p.title));
    }

    void greenSealPointsToItsSite() {
        QVERIFY(description(25).contains(QStringLiteral("www.greenseal.org")));
    }
};

QTEST_APPLESS_MAIN(TestPictogramsCore)
#include "test_pictograms_core.moc"
