#include "caresymbols/CareCatalogue.h"

#include <QSet>
#include <QTest>

using namespace caresymbols;

class TestCaresymbolsCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueHas39Entries() {
        QCOMPARE(Catalogue.size(), size_t(39));
        QCOMPARE(&Entry(1), &Catalogue.front());
        QCOMPARE(&Entry(39), &Catalogue.back());
    }

    void meanings_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("1") << 1 << QStringLiteral("Можно стирать");
        QTest::newRow("2") << 2
                           << QStringLiteral("Щадящая стирка. Точно выдерживать температуру воды, "
                                             "не подвергать сильной механической обработке, при "
                                             "отжиме - медленный режим центрифуги.");
        QTest::newRow("3") << 3
                           << QStringLiteral("Деликатная стирка. Большое количество воды, "
                                             "минимальная механическая обработка, быстрое "
                                             "полоскание.");
        QTest::newRow("5") << 5 << QStringLiteral("Стирать в холодной воде (до 30 С)");
        // The tub's number is the highest temperature (ISO 3758).
        QTest::newRow("7, at most 50") << 7 << QStringLiteral("Стирать в горячей воде (до 50 С)");
        // The square with a circle is tumble drying, not wringing.
        QTest::newRow("10, tumble drying")
            << 10 << QStringLiteral("Можно сушить в барабанной сушильной машине");
        QTest::newRow("11, no tumble drying")
            << 11 << QStringLiteral("Нельзя сушить в барабанной сушильной машине");
        QTest::newRow("15, gentle tumble drying")
            << 15 << QStringLiteral("Щадящая сушка в барабанной сушильной машине");
        QTest::newRow("16, delicate tumble drying")
            << 16 << QStringLiteral("Деликатная сушка в барабанной сушильной машине");
        QTest::newRow("18 ASCII quotes")
            << 18 << QString::fromUtf8("Не сушить (применяется вместе с \x22Не стирать\x22)");
        QTest::newRow("23, Cyrillic С") << 23 << QStringLiteral("Сухая чистка (химчистка)");
        // P: tetrachloroethene and the solvents of F; F: hydrocarbons only (ISO 3758).
        QTest::newRow("25, P")
            << 25
            << QStringLiteral(
                   "Чистка с использованием тетрахлорэтилена и углеводородных растворителей");
        QTest::newRow("26, F")
            << 26 << QStringLiteral("Чистка только с использованием углеводородных растворителей");
        QTest::newRow("28, P gentle") << 28
                                      << QStringLiteral("Щадящая чистка с использованием "
                                                        "тетрахлорэтилена и углеводородных "
                                                        "растворителей");
        QTest::newRow("29, F gentle")
            << 29
            << QStringLiteral(
                   "Щадящая чистка только с использованием углеводородных растворителей");
        QTest::newRow("39") << 39 << QStringLiteral("Не отпаривать");
    }
    void meanings() {
        QFETCH(int, index);
        QFETCH(QString, meaning);
        QCOMPARE(Meaning(index), meaning);
    }

    // Every letter is Cyrillic, the "С" of the temperatures and of entry 23 too.
    void lettersAreCyrillic() {
        for (int i = 1; i <= 39; ++i) {
            const QString text = Meaning(i);
            for (qsizetype k = 0; k < text.size(); ++k) {
                const QChar c = text.at(k);
                if (!c.isLetter())
                    continue;
                QVERIFY2(c.script() == QChar::Script_Cyrillic,
                         qPrintable(QStringLiteral("entry %1, character %2").arg(i).arg(k + 1)));
            }
        }
    }

    // 45 pixels wide unless listed here; 32 high throughout.
    void widths_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("width");
        const QList<int> narrow40{8, 15, 23, 24, 25, 26, 27};
        for (int i = 1; i <= 39; ++i) {
            const int width = i == 16                ? 35
                              : i == 28 || i == 29   ? 33
                              : narrow40.contains(i) ? 40
                                                     : 45;
            QTest::newRow(qPrintable(QString::number(i))) << i << width;
        }
    }
    void widths() {
        QFETCH(int, index);
        QFETCH(int, width);
        QCOMPARE(Entry(index).width, width);
        QVERIFY(Entry(index).width <= ListWidth);
        QCOMPARE(PictureHeight, 32);
    }

    void picturesAreDistinctFiles() {
        QSet<QString> paths;
        for (const CareSymbol& symbol : Catalogue) {
            const QString path = PicturePath(symbol);
            QVERIFY(path.startsWith(QStringLiteral(":/caresymbols/")));
            QVERIFY(path.endsWith(QStringLiteral(".svg")));
            paths.insert(path);
        }
        QCOMPARE(paths.size(), 39);
    }
};

QTEST_APPLESS_MAIN(TestCaresymbolsCore)
#include "test_caresymbols_core.moc"
