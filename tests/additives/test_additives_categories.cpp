#include "additives/AdditiveData.h"
#include "additives/Categories.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace additives;

class TestAdditivesCategories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void byNameKeepsEveryCategoryWithItsNumber() {
        const std::vector<Category> sorted = CategoriesByName();
        QCOMPARE(sorted.size(), Categories.size());
        QCOMPARE(categoryName(sorted.front()), QStringLiteral("Аллергенны"));
        QCOMPARE(sorted.front().number, 15);
        QCOMPARE(categoryName(sorted.back()), QStringLiteral("Эмульгаторы"));
        QCOMPARE(sorted.back().number, 500);
        for (size_t i = 1; i < sorted.size(); ++i)
            QVERIFY(categoryName(sorted[i - 1]) < categoryName(sorted[i]));
        // Each category once, with the number it was written with.
        QSet<int> seen;
        for (const Category& category : sorted) {
            seen.insert(category.number);
            const auto original =
                std::find_if(Categories.begin(), Categories.end(),
                             [&](const Category& c) { return c.number == category.number; });
            QCOMPARE(categoryName(*original), categoryName(category));
        }
        QCOMPARE(seen.size(), int(Categories.size()));
        QCOMPARE(categoryName(Categories.front()), QStringLiteral("Пищевые красители"));
    }

    void numbersAreUnique() {
        QSet<int> seen;
        for (const Category& category : Categories)
            seen.insert(category.number);
        QCOMPARE(seen.size(), int(Categories.size()));
    }

    void texts_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("dyes") << 100
                              << QStringLiteral("Усиливают или восстанавливают цвет продукта.: От "
                                                "E100 до E199");
        QTest::newRow("preservatives")
            << 200 << QStringLiteral("Повышают срок хранения продуктов: От E200 до E299");
        QTest::newRow("flavour") << 600
                                 << QStringLiteral("Улучшают вкусовые качества: От E600 до E699");
        QTest::newRow("misc") << 1
                              << QStringLiteral("Пеногасители, глазирователи, подсластители, "
                                                "разрыхлители, регуляторы кислотности и др.: От "
                                                "E900 и выше...");
        QTest::newRow("citrus red") << 121 << QStringLiteral("Запрещенный краситель: E121");
        QTest::newRow("amaranth") << 123 << QStringLiteral("Запрещенный краситель: E123");
        QTest::newRow("formaldehyde") << 240 << QStringLiteral("Запрещенный консервант: E240");
        QTest::newRow("citric acid")
            << 330 << QStringLiteral("Антиоксидант, регулятор кислотности: E330");
        QTest::newRow("tumours") << 2
                                 << QStringLiteral("E103, E105, E121, E123, E125, E126, E130, "
                                                   "E131, E142, E152, E210, E211, E213-217, E240, "
                                                   "E447");
        QTest::newRow("digestion") << 8
                                   << QStringLiteral("E221-226, E320-322, E338-341, E407, E450, "
                                                     "E461-466");
        QTest::newRow("carcinogens")
            << 14
            << QStringLiteral("E123, E131, E142, E210, E211, E213, E214, E215, E216, E217, E239, "
                              "E249, E250, E251, E252");
        // The table's three, and those the EAEU no longer permits since 27.02.2024.
        QTest::newRow("banned") << 16
                                << QStringLiteral("E121, E123, E181, E201, E203, E230, E236, "
                                                  "E240, E264, E328");
        QTest::newRow("no such category") << 42 << QString();
    }
    void texts() {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(categoryText(number), text);
    }

    void flagLists_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("start");
        // Only the flagged entries whose own card says "Безопасен" and that are not banned: E103,
        // E105, E121 and the others the cards warn of stay out.
        QTest::newRow("safe") << 10 << 88 << QStringLiteral("E100, E101, E111, E160, E161");
        QTest::newRow("suspicious") << 11 << 44 << QStringLiteral("E125, E141, E150, E153");
        QTest::newRow("dangerous") << 12 << 38 << QStringLiteral("E102, E104, E107, E110");
        QTest::newRow("harmful") << 13 << 23 << QStringLiteral("E200, E220, E221");
        QTest::newRow("carcinogens") << 14 << 15 << QStringLiteral("E123, E131, E142");
        QTest::newRow("allergens") << 15 << 44 << QStringLiteral("E102, E104, E107, E110, E120");
    }
    void flagLists() {
        QFETCH(int, number);
        QFETCH(int, count);
        QFETCH(QString, start);
        const QString text = categoryText(number);
        QVERIFY2(text.startsWith(start), qPrintable(text));
        QCOMPARE(text.split(QStringLiteral(", ")).size(), count);
        QVERIFY(!text.contains(u'$') && !text.contains(u'?') && !text.contains(u'!'));
    }

    // The mended lists no longer contradict the cards: nothing safe is banned or warned of.
    void safeListAgreesWithTheCards_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("E105 warns of tumours") << "E105";
        QTest::newRow("E121 banned") << "E121";
        QTest::newRow("E140 not fully tested") << "E140";
        QTest::newRow("E322 liver") << "E322";
    }
    void safeListAgreesWithTheCards() {
        QFETCH(QString, code);
        QVERIFY(!categoryText(10).split(QStringLiteral(", ")).contains(code));
        QVERIFY(categoryText(10).split(QStringLiteral(", ")).contains(QStringLiteral("E330")));
    }

    void allergensShowTheLetteredEntryInUpperCase() {
        QVERIFY(categoryText(15).contains(QStringLiteral("E155, E160B, E180")));
    }

    void restrictedListWithBlanks() {
        const QString text = categoryText(17);
        QVERIFY(text.startsWith(QStringLiteral("E103, E107, E125")));
        QVERIFY(text.contains(QStringLiteral("E153, 154, 155")));
        QVERIFY(text.endsWith(QStringLiteral("E1521, ")));
        QCOMPARE(text.size(), RestrictedText.size() + RestrictedText.count(u','));
    }

    void replaceEach_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("commas") << QStringLiteral("a,b,") << QStringLiteral(",")
                                << QStringLiteral(", ") << QStringLiteral("a, b, ");
        QTest::newRow("to empty") << QStringLiteral("a-b-c") << QStringLiteral("-") << QString()
                                  << QStringLiteral("abc");
        QTest::newRow("nothing to replace") << QStringLiteral("abc") << QStringLiteral(",")
                                            << QStringLiteral("x") << QStringLiteral("abc");
        QTest::newRow("empty text")
            << QString() << QStringLiteral(",") << QStringLiteral("x") << QString();
    }
    void replaceEach() {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QCOMPARE(ReplaceEach(text, from, to), result);
    }
};

QTEST_APPLESS_MAIN(TestAdditivesCategories)
#include "test_additives_categories.moc"
