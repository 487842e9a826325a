#include "pictograms/Catalogue.h"

#include <QRegularExpression>
#include <QSet>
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
        QTest::newRow("20, EAC") << 20 << Quality;
        QTest::newRow("21") << 21 << Eco;
        QTest::newRow("39, composites") << 39 << Eco;
        QTest::newRow("40") << 40 << Warning;
        QTest::newRow("51, GHS09") << 51 << Warning;
        QTest::newRow("52") << 52 << Packaging;
        QTest::newRow("66") << 66 << Packaging;
        QTest::newRow("67") << 67 << Packaging;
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

    // The strip's rows in order, group after group, new marks after the older ones of their
    // group: titles exactly as they stand, the number of paragraphs of each description (every
    // pictogram is described) and the group.
    void rows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("group");
        struct Row {
            const char* title;
            int paragraphs;
            const QString& group;
        };
        const QList<Row> rows{
            {"Знак Качества СССР", 2, Quality},
            {"Знак ГОСТ Р (''Ростест'')", 1, Quality},
            {"Украинский знак соответствия", 2, Quality},
            {"Белорусский знак соответствия", 1, Quality},
            {"CE-mark - стандарт Европейского сообщества", 3, Quality},
            {"CSA - Канадская Ассоциация Стандартов", 2, Quality},
            {"GS-mark", 2, Quality},
            {"Знак ENEC", 2, Quality},
            {"Знак FCC - федеральной комиссии (США) по коммуникациям", 1, Quality},
            {"Знак Британского Института Стандартов - BSI (''kitemark'', ''Воздушный змей'')", 1,
             Quality},
            {"Знак TÜV Rheinland ", 2, Quality},
            {"Знак UL", 2, Quality},
            {"Знак VDE", 2, Quality},
            {"Знак Woolmark", 2, Quality},
            {"Знак сертификации EnergyStar", 2, Quality},
            {"TÜV", 2, Quality},
            {"Датское агентство стандартизации", 2, Quality},
            {"Финская ассоциация стандартов", 2, Quality},
            {"Институт стандартизации Великобритании", 2, Quality},
            {"EAC - единый знак обращения продукции на рынке ЕАЭС", 3, Quality},
            {"Перерабатываемый пластик", 8, Eco},
            {"''Der Grüne Punkt'' (''Зеленая точка'')", 2, Eco},
            {"Знак вторичной переработки", 2, Eco},
            {"''Скандинавский Лебедь'' - MILJÖMÄRKT ", 3, Eco},
            {"''ЭкоЛейбл'' Европейского Сообщества", 1, Eco},
            {"''Зеленая Печать'' - ''Green Seal''", 1, Eco},
            {"''Голубой ангел''", 1, Eco},
            {"KRAV", 2, Eco},
            {"''Экологический Выбор'' (Швеция) Good Environmental Choice", 2, Eco},
            {"Treibmittel", 1, Eco},
            {"''Содержи город в чистоте''", 1, Eco},
            {"Петля Мебиуса с долей переработанного сырья", 2, Eco},
            {"Бумага и картон (PAP, 20-22)", 5, Eco},
            {"Сталь (FE, 40)", 2, Eco},
            {"Алюминий (ALU, 41)", 2, Eco},
            {"Древесина и пробка (FOR, 50-51)", 4, Eco},
            {"Текстиль (TEX, 60-61)", 4, Eco},
            {"Стекло (GL, 70-72)", 5, Eco},
            {"Комбинированные материалы (C/..., 80-99)", 7, Eco},
            {"''Не выбрасывать!''", 2, Warning},
            {"Огнеопасно", 2, Warning},
            {"Осторожно кислота", 2, Warning},
            {"''Взрывающаяся бомба'' (СГС)", 2, Warning},
            {"''Пламя'' (СГС)", 2, Warning},
            {"''Пламя над окружностью'' (СГС)", 2, Warning},
            {"''Газовый баллон'' (СГС)", 2, Warning},
            {"''Коррозия'' (СГС)", 2, Warning},
            {"''Череп и скрещенные кости'' (СГС)", 2, Warning},
            {"''Восклицательный знак'' (СГС)", 2, Warning},
            {"''Опасность для здоровья человека'' (СГС)", 2, Warning},
            {"''Окружающая среда'' (СГС)", 2, Warning},
            {"Вес нетто (Масса нетто)", 1, Packaging},
            {"Вес брутто (Масса брутто)", 1, Packaging},
            {"Нетоксичный материал", 2, Packaging},
            {"Осторожно: хрупкое!", 1, Packaging},
            {"Беречь от влаги.", 1, Packaging},
            {"Верх.", 1, Packaging},
            {"Беречь от нагрева.", 1, Packaging},
            {"Ограничение температуры.", 1, Packaging},
            {"Беречь от излучения.", 2, Packaging},
            {"Центр тяжести.", 1, Packaging},
            {"Тропическая упаковка.", 1, Packaging},
            {"Знак ℮ (''оцененное количество'')", 3, Packaging},
            {"Срок годности после вскрытия упаковки", 2, Packaging},
            {"Срок годности (''использовать до'')", 2, Packaging},
            {"См. прилагаемую информацию", 2, Packaging},
        };
        QCOMPARE(rows.size(), RowCount);
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%d", i + 1)
                << i + 1 << QString::fromUtf8(rows[i].title) << rows[i].paragraphs << rows[i].group;
    }
    void rows() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        QFETCH(QString, group);
        const QList<Pictogram> all = catalogue();
        QCOMPARE(all.size(), RowCount);
        const Pictogram& p = all.at(row - 1);
        QCOMPARE(p.title, title);
        QCOMPARE(groupOf(row), group);
        const QStringList parts = p.description.split(CrLf);
        QCOMPARE(parts.size(), paragraphs);
        for (const QString& part : parts) {
            // No empty paragraph, no stray line end, no blank at either end.
            QVERIFY2(!part.isEmpty(), qPrintable(p.description));
            QVERIFY(!part.contains(u'\r') && !part.contains(u'\n'));
            QCOMPARE(part.trimmed(), part);
        }
    }

    // Each row has a drawing of its own and a title of its own.
    void picturesAndTitlesAreDistinct() {
        QSet<QString> pictures;
        QSet<QString> titles;
        for (const Pictogram& p : catalogue()) {
            QVERIFY2(p.picture.endsWith(QStringLiteral(".svg")), qPrintable(p.title));
            pictures.insert(p.picture);
            titles.insert(p.title);
        }
        QCOMPARE(pictures.size(), RowCount);
        QCOMPARE(titles.size(), RowCount);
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
                                  "соответствует французскому 'Conformité Européenne'");
        QTest::newRow("55, fragile")
            << 55
            << QStringLiteral("Информирует о том, что в упаковке находится хрупкое содержимое "
                              "(стекло, фарфор, компьютерная техника и т.п.). Иногда "
                              "сопровождается надписью ''Fragile'' (''Хрупкое'')");
        QTest::newRow("57, this way up")
            << 57
            << QStringLiteral("В разных странах этот знак может сопровождаться различными "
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
        const QStringList parts = description(21).split(CrLf);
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

    // German and Swedish names are written with their own letters, in titles and texts alike.
    void foreignNamesSpelledInFull() {
        QCOMPARE(catalogue().at(10).title, QStringLiteral("Знак TÜV Rheinland "));
        QCOMPARE(catalogue().at(15).title, QStringLiteral("TÜV"));
        QVERIFY(description(7).contains(QStringLiteral("''Geprüfte Sicherheit''")));
        QVERIFY(description(7).contains(QStringLiteral("TÜV или VDE")));
        QVERIFY(description(11).contains(QStringLiteral("TÜV Rheinland")));
        QVERIFY(description(16).contains(QStringLiteral("Technischer Überwachungsverein")));
        for (const Pictogram& p : catalogue())
            for (const char* ascii : {"TUV", "Grune", "MILJOMARKT"}) {
                QVERIFY2(!p.title.contains(QLatin1String(ascii)), qPrintable(p.title));
                QVERIFY2(!p.description.contains(QLatin1String(ascii)), qPrintable(p.title));
            }
    }

    void greenSealPointsToItsSite() {
        QVERIFY(description(26).contains(QStringLiteral("www.greenseal.org")));
    }
};

QTEST_APPLESS_MAIN(TestPictogramsCore)
#include "test_pictograms_core.moc"
