#include "additives/AdditiveData.h"
#include "additives/AdditiveTable.h"
#include "additives/CodeValue.h"
#include "additives/Description.h"
#include "additives/ENumber.h"

#include <QTest>

Q_DECLARE_METATYPE(additives::CodeValue)

using namespace additives;

namespace {

CodeValue code(qint64 number, int letter = 0) {
    return CodeValue::of(number, letter);
}

} // namespace

class TestAdditivesCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stringsHaveTheirExactLengths() {
        QCOMPARE(AdditivesText.size(), 1616);
        QCOMPARE(RestrictedText.size(), 854);
        QVERIFY(AdditivesText.startsWith(QStringLiteral("/E100N/E101N/E102!$/")));
        QVERIFY(AdditivesText.endsWith(QStringLiteral("/E999?/E1000/")));
        QVERIFY(RestrictedText.startsWith(QStringLiteral("E103,E107,E125,")));
        QVERIFY(RestrictedText.contains(QStringLiteral(",633,644,635,")));
        QVERIFY(RestrictedText.endsWith(QStringLiteral(",E1503,E1521,")));
    }

    void codeValueIsExact() {
        // A lettered code lies strictly between its number and the next one.
        QVERIFY(code(199, 1) > code(199));
        QVERIFY(code(199, 1) < code(200));
        QVERIFY(!inRange(code(199, 1), 100, 199));
        QVERIFY(!inRange(code(160, 2), 160, 160));
        QVERIFY(inRange(code(160, 2), 100, 199));
        QCOMPARE(code(160, 2).tenths, qint64(1602));
        QCOMPARE(code(160, 2).number(), qint64(160));
        QCOMPARE(code(160, 2).letter(), 2);
        QVERIFY(!code(924).hasLetter());
    }

    void entryScan() {
        const QStringList entries = scanEntries();
        QCOMPARE(entries.size(), 263);
        QCOMPARE(entries.first(), QStringLiteral("E100N"));
        QCOMPARE(entries.at(2), QStringLiteral("E102!$"));
        QCOMPARE(entries.last(), QStringLiteral("E1000"));
        QVERIFY(entries.contains(QStringLiteral("E160B$")));
        QCOMPARE(entries.indexOf(QStringLiteral("E160B$")),
                 entries.indexOf(QStringLiteral("E160N")) + 1);
    }

    void flagCounts_data() {
        QTest::addColumn<QChar>("flag");
        QTest::addColumn<int>("count");
        QTest::newRow("N") << QChar(u'N') << 134;
        QTest::newRow("?") << QChar(u'?') << 44;
        QTest::newRow("!") << QChar(u'!') << 38;
        QTest::newRow("@") << QChar(u'@') << 23;
        QTest::newRow("#") << QChar(u'#') << 15;
        QTest::newRow("$") << QChar(u'$') << 44;
    }
    void flagCounts() {
        QFETCH(QChar, flag);
        QFETCH(int, count);
        int found = 0;
        for (const QString& entry : scanEntries())
            found += entry.contains(flag) ? 1 : 0;
        QCOMPARE(found, count);
    }

    void restrictedListSize() {
        const QStringList items = RestrictedText.split(u',', Qt::SkipEmptyParts);
        QCOMPARE(items.size(), 185);
        QStringList tableCodes;
        for (const QString& entry : scanEntries())
            tableCodes.append(WithoutFlags(entry));
        int inTable = 0;
        for (const QString& item : items) {
            const QString name = item.startsWith(u'E') ? item : u'E' + item;
            inTable += tableCodes.contains(name, Qt::CaseInsensitive) ? 1 : 0;
        }
        QCOMPARE(inTable, 91);
    }

    void restrictedMembership_data() {
        QTest::addColumn<CodeValue>("value");
        QTest::addColumn<bool>("restricted");
        QTest::newRow("E160d") << code(160, 4) << true;
        QTest::newRow("E160f") << code(160, 6) << true;
        QTest::newRow("E160") << code(160) << false;
        QTest::newRow("E160b") << code(160, 2) << false;
        QTest::newRow("E105") << code(105) << false;
        QTest::newRow("E503") << code(503) << false;
        QTest::newRow("E1105") << code(1105) << true;
        QTest::newRow("bare 154") << code(154) << true;
        QTest::newRow("E644 stands") << code(644) << true;
        QTest::newRow("E634 does not") << code(634) << false;
        QTest::newRow("E166 only in the list") << code(166) << true;
        QTest::newRow("E924b") << code(924, 2) << true;
        QTest::newRow("E924") << code(924) << false;
    }
    void restrictedMembership() {
        QFETCH(CodeValue, value);
        QFETCH(bool, restricted);
        QCOMPARE(isRestricted(value), restricted);
    }

    void canonicalName_data() {
        QTest::addColumn<CodeValue>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("E100") << code(100) << QStringLiteral("E100");
        QTest::newRow("E160b") << code(160, 2) << QStringLiteral("E160b");
        QTest::newRow("E924b") << code(924, 2) << QStringLiteral("E924b");
        QTest::newRow("E1000h") << code(1000, 8) << QStringLiteral("E1000h");
        QTest::newRow("zero") << code(0) << QStringLiteral("E0");
    }
    void canonicalName() {
        QFETCH(CodeValue, value);
        QFETCH(QString, name);
        QCOMPARE(CanonicalName(value), name);
    }

    void dec2Letter() {
        QCOMPARE(LetterOf(1), QStringLiteral("a"));
        QCOMPARE(LetterOf(8), QStringLiteral("h"));
        QCOMPARE(LetterOf(0), QString());
        QCOMPARE(LetterOf(9), QString());
        QCOMPARE(LetterOf(-1), QString());
    }

    void onlyE_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("E102!$") << QStringLiteral("E102!$") << QStringLiteral("E102");
        QTest::newRow("E160B$") << QStringLiteral("E160B$") << QStringLiteral("E160B");
        QTest::newRow("all flags") << QStringLiteral("E1N?!@#$x") << QStringLiteral("E1x");
        QTest::newRow("lower n stays") << QStringLiteral("nN") << QStringLiteral("n");
        QTest::newRow("joined") << QStringLiteral("E100N, E101N") << QStringLiteral("E100, E101");
    }
    void onlyE() {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        QCOMPARE(WithoutFlags(text), stripped);
    }

    void getDanger_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("danger");
        QTest::newRow("100") << qint64(100) << QStringLiteral("Безопасен");
        QTest::newRow("102") << qint64(102) << QStringLiteral("Опасен, Является аллергеном");
        QTest::newRow("320") << qint64(320)
                             << QStringLiteral("Вреден для здоровья, Является аллергеном");
        QTest::newRow("129") << qint64(129) << QStringLiteral("Является аллергеном");
        QTest::newRow("125") << qint64(125) << QStringLiteral("Сомнителен");
        QTest::newRow("123") << qint64(123) << QStringLiteral("Канцерогенен, Является аллергеном");
        QTest::newRow("160 own entry") << qint64(160) << QStringLiteral("Безопасен");
        QTest::newRow("1000 no flag") << qint64(1000) << QString();
        QTest::newRow("106 no entry") << qint64(106) << QString();
        QTest::newRow("950 no entry") << qint64(950) << QString();
        // A prefix of an entry is no entry of its own.
        QTest::newRow("10") << qint64(10) << QString();
        QTest::newRow("16") << qint64(16) << QString();
    }
    void getDanger() {
        QFETCH(qint64, number);
        QFETCH(QString, danger);
        QCOMPARE(DangerWords(number), danger);
    }

    void describe_data() {
        QTest::addColumn<CodeValue>("value");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("danger");
        QTest::addColumn<bool>("restricted");

        const QString dyes = QStringLiteral("Пищевые красители");
        const QString colour = QStringLiteral("Усиливают или восстанавливают цвет продукта.");
        const QString misc = QStringLiteral("Пеногасители, глазирователи, подсластители, "
                                            "разрыхлители, регуляторы кислотности и др.");
        const QString antiox = QStringLiteral("Антиоксиданты");
        const QString antioxPurpose = QStringLiteral(
            "Защищают от окисления, например, от прогоркания жиров и изменения цвета");
        const QString antioxAction = QStringLiteral(
            "Частично положительное действие на организм. Могут быть вредными при термообработке");
        const QString preserv = QStringLiteral("Консерванты, дезинфектанты");
        const QString keep = QStringLiteral("Повышают срок хранения продуктов");
        const QString tumours = QStringLiteral("Может вызывать злокачественные опухоли");
        const QString untested = QStringLiteral("Не завершен комплекс испытаний");
        const QString notInLists = QStringLiteral("Нет в перечнях пищевых добавок ЕАЭС и ЕС");

        QTest::newRow("E102") << code(102) << dyes << colour << QString()
                              << QStringLiteral("Опасен, Является аллергеном") << false;
        QTest::newRow("E121") << code(121) << dyes
                              << QStringLiteral("Краситель цитрусовый красный 2") << QString()
                              << tumours << true;
        // A code no list holds keeps its group; its purpose says so.
        QTest::newRow("E121a not named")
            << code(121, 1) << dyes << notInLists << QString() << QString() << false;
        QTest::newRow("E123") << code(123) << dyes << QStringLiteral("Красный амарант") << QString()
                              << QStringLiteral("Канцерогенен, Является аллергеном (Может вызывать "
                                                "злокачественные опухоли)")
                              << true;
        QTest::newRow("E105") << code(105) << dyes << colour << QString() << tumours << false;
        QTest::newRow("E103 list wins")
            << code(103) << dyes << colour << QString() << untested << true;
        QTest::newRow("E225") << code(225) << preserv << keep << QString()
                              << QStringLiteral(
                                     "Является аллергеном (Не завершен комплекс испытаний)")
                              << true;
        QTest::newRow("E240") << code(240) << preserv << QStringLiteral("Консервант формальдегид")
                              << QString()
                              << QStringLiteral("Сомнителен (Может вызывать злокачественные "
                                                "опухоли)")
                              << true;
        QTest::newRow("E200") << code(200) << preserv << keep << QString()
                              << QStringLiteral("Вреден для здоровья, Является аллергеном "
                                                "(Уничтожает витамин B12)")
                              << false;
        QTest::newRow("E320 liver wins")
            << code(320) << antiox << antioxPurpose << antioxAction
            << QStringLiteral("Вреден для здоровья, Является аллергеном (Могут вызывать болезни "
                              "печени и почек)")
            << false;
        QTest::newRow("E322 safe gives way")
            << code(322) << antiox << antioxPurpose << antioxAction
            << QStringLiteral("Могут вызывать болезни печени и почек") << false;
        QTest::newRow("E330") << code(330) << antiox << QStringLiteral("Лимонная кислота")
                              << antioxAction << QStringLiteral("Безопасен") << false;
        QTest::newRow("E311 list wins")
            << code(311) << antiox << antioxPurpose << antioxAction
            << QStringLiteral("Вреден для здоровья, Является аллергеном (Не завершен комплекс "
                              "испытаний)")
            << true;
        QTest::newRow("E338") << code(338) << antiox << antioxPurpose << antioxAction
                              << QStringLiteral("Вреден для здоровья (Нарушение пищеварения)")
                              << false;
        QTest::newRow("E447 no entry, warning only")
            << code(447) << QStringLiteral("Стабилизаторы / загустители") << notInLists << QString()
            << tumours << false;
        QTest::newRow("E160b flags unread")
            << code(160, 2) << dyes << colour << QString() << QString() << false;
        // Lycopene, permitted in the EAEU (the regulation's name "ликопин"): no card, no danger.
        QTest::newRow("E160d") << code(160, 4) << dyes << QStringLiteral("Краситель (ликопин)")
                               << QString() << QString() << false;
        QTest::newRow("E172 lettered range")
            << code(172, 3) << dyes << notInLists << QString()
            << QStringLiteral("Могут вызывать болезни печени и почек") << false;
        QTest::newRow("E214a") << code(214, 1) << preserv << notInLists << QString() << tumours
                               << false;
        QTest::newRow("E217a") << code(217, 1) << preserv << notInLists << QString() << QString()
                               << false;
        QTest::newRow("E1000") << code(1000) << misc << QStringLiteral("Разное") << QString()
                               << untested << true;
        QTest::newRow("E950") << code(950) << misc
                              << QStringLiteral("Подсластитель, усилитель вкуса и аромата "
                                                "(ацесульфам калия)")
                              << QString() << QString() << false;
        QTest::newRow("E1422 thickener, not the hundred's group")
            << code(1422) << misc
            << QStringLiteral("Загуститель, стабилизатор (ацетилированный дикрахмаладипат)")
            << QString() << QString() << false;
        // Permitted in the EAEU today: the restricted line goes, the card stays.
        QTest::newRow("E282 card kept, not banned")
            << code(282) << preserv << keep << QString() << untested << false;
        // No longer permitted in the EAEU since 27.02.2024.
        QTest::newRow("E201 banned since 2024") << code(201) << preserv << keep << QString()
                                                << QStringLiteral("Является аллергеном") << true;
        QTest::newRow("E1599") << code(1599) << misc << notInLists << QString() << QString()
                               << false;
        QTest::newRow("E620") << code(620) << QStringLiteral("Усилители вкуса и аромата.")
                              << QStringLiteral("Улучшают вкусовые качества") << QString()
                              << QStringLiteral("Является аллергеном") << false;
        QTest::newRow("E700") << code(700) << QString() << QString() << QString() << QString()
                              << false;
        QTest::newRow("E199a") << code(199, 1) << QString() << QString() << QString() << QString()
                               << false;
        QTest::newRow("E99") << code(99) << QString() << QString() << QString() << QString()
                             << false;
        QTest::newRow("E1599a") << code(1599, 1) << QString() << QString() << QString() << QString()
                                << false;
        QTest::newRow("E1600") << code(1600) << QString() << QString() << QString() << QString()
                               << false;
    }
    void describe() {
        QFETCH(CodeValue, value);
        const Description description = Describe(value);
        QTEST(description.group, "group");
        QTEST(description.purpose, "purpose");
        QTEST(description.action, "action");
        QTEST(description.danger, "danger");
        QTEST(description.restricted, "restricted");
    }

    void findSubKinds_data() {
        QTest::addColumn<CodeValue>("value");
        QTest::addColumn<QString>("subKinds");
        QTest::newRow("E160") << code(160) << QStringLiteral("E160b, E160d, E160f");
        QTest::newRow("E160b") << code(160, 2) << QStringLiteral("E160, E160d, E160f");
        // Not a code of the table: the current list's lettered codes join in.
        QTest::newRow("E160f") << code(160, 6)
                               << QStringLiteral("E160, E160a, E160b, E160c, E160d, E160e");
        QTest::newRow("E150a") << code(150, 1) << QStringLiteral("E150, E150b, E150c, E150d");
        QTest::newRow("E924") << code(924) << QStringLiteral("E924b");
        QTest::newRow("E924b") << code(924, 2) << QStringLiteral("E924, E924a");
        QTest::newRow("E943a") << code(943, 1) << QStringLiteral("E943, E943b");
        QTest::newRow("E943") << code(943) << QStringLiteral("E943a, E943b");
        QTest::newRow("E100e") << code(100, 5) << QStringLiteral("E100");
        QTest::newRow("E100") << code(100) << QString();
        QTest::newRow("E950") << code(950) << QString();
    }
    void findSubKinds() {
        QFETCH(CodeValue, value);
        QFETCH(QString, subKinds);
        QCOMPARE(additives::findSubKinds(value), subKinds);
    }

    void eNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("tenths");
        QTest::newRow("e160b") << QStringLiteral("e160b") << qint64(1602);
        QTest::newRow("E160B") << QStringLiteral("E160B") << qint64(1602);
        QTest::newRow("E 160 b") << QStringLiteral("E 160 b") << qint64(1602);
        QTest::newRow("160b") << QStringLiteral("160b") << qint64(1602);
        QTest::newRow("blanks around") << QStringLiteral("  E924b  ") << qint64(9242);
        QTest::newRow("Cyrillic Е") << QStringLiteral("Е160") << qint64(1600);
        QTest::newRow("Cyrillic В last") << QStringLiteral("E160В") << qint64(1600);
        QTest::newRow("E0100") << QStringLiteral("E0100") << qint64(1000);
        QTest::newRow("E16b0") << QStringLiteral("E16b0") << qint64(1600);
        QTest::newRow("E") << QStringLiteral("E") << qint64(5);
        QTest::newRow("E100E") << QStringLiteral("E100E") << qint64(1005);
        QTest::newRow("abc") << QStringLiteral("abc") << qint64(3);
        QTest::newRow("E1") << QStringLiteral("E1") << qint64(10);
        QTest::newRow("h letter") << QStringLiteral("e100h") << qint64(1008);
        QTest::newRow("i no letter") << QStringLiteral("e100i") << qint64(1000);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("largest number")
            << QStringLiteral("E922337203685477") << qint64(9223372036854770);
        QTest::newRow("leading zeros do not count")
            << QStringLiteral("E00000000000000000000000000100") << qint64(1000);
    }
    void eNumber() {
        QFETCH(QString, text);
        QFETCH(qint64, tenths);
        const std::optional<CodeValue> value = ParseENumber(text);
        QVERIFY(value.has_value());
        QCOMPARE(value->tenths, tenths);
    }

    void eNumberTooLong_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one above the limit") << QStringLiteral("E922337203685478");
        QTest::newRow("twenty digits") << QStringLiteral("E99999999999999999999");
        QTest::newRow("would wrap a 64-bit integer") << QStringLiteral("18446744073709551626");
    }
    void eNumberTooLong() {
        QFETCH(QString, text);
        QVERIFY(!ParseENumber(text).has_value());
    }
};

QTEST_APPLESS_MAIN(TestAdditivesCore)
#include "test_additives_core.moc"
