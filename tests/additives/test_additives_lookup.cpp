#include "additives/Lookup.h"

#include <QTest>

using namespace additives;

namespace {
const QString NoInfo = QStringLiteral("Нет сведений");
const QString DyeGroup = QStringLiteral("Пищевые красители");
} // namespace

class TestAdditivesLookup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void found_data();
    void found();
    void refused_data();
    void refused();
    void messages();
    void codeList();
};

void TestAdditivesLookup::found_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("safe");
    QTest::addColumn<bool>("restricted");

    QTest::newRow("e160b")
        << "e160b" << QStringList{"E160b", DyeGroup, "Усиливают или восстанавливают цвет продукта.",
                                  NoInfo,  NoInfo,   "E160, E160d, E160f"}
        << false << false;
    QTest::newRow("E160 safe")
        << " E 160 "
        << QStringList{"E160", DyeGroup,    "Усиливают или восстанавливают цвет продукта.",
                       NoInfo, "Безопасен", "E160b, E160d, E160f"}
        << true << false;
    QTest::newRow("E121 restricted") << "E121"
                                     << QStringList{"E121",
                                                    DyeGroup,
                                                    "Краситель цитрусовый красный 2",
                                                    NoInfo,
                                                    "Может вызывать злокачественные опухоли",
                                                    "Нет"}
                                     << false << true;
    // Not in the code list, but in the current list (butane): its function and name, no danger
    // without a source, and restricted as before, since no source says the EAEU permits it.
    QTest::newRow("E943a not in the code list")
        << "E943a"
        << QStringList{"E943a",
                       "Пеногасители, глазирователи, подсластители, разрыхлители, регуляторы "
                       "кислотности и др.",
                       "Пропеллент (бутан)",
                       NoInfo,
                       NoInfo,
                       "E943, E943b"}
        << false << true;
    QTest::newRow("E698 no list holds it")
        << "E698" << QStringList{"E698",
                                 "Усилители вкуса и аромата.",
                                 "Нет в перечнях пищевых добавок ЕАЭС и ЕС",
                                 NoInfo,
                                 NoInfo,
                                 "Нет"}
        << false << false;
}

void TestAdditivesLookup::found() {
    QFETCH(QString, typed);
    QFETCH(QStringList, texts);
    QFETCH(bool, safe);
    QFETCH(bool, restricted);
    const LookupResult r = Lookup(typed);
    QVERIFY(r.ok());
    QCOMPARE(QStringList(r.texts.begin(), r.texts.end()), texts);
    QCOMPARE(r.safe, safe);
    QCOMPARE(r.restricted, restricted);
}

void TestAdditivesLookup::refused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("error");
    const int nothing = int(LookupError::NothingEntered);
    const int unreadable = int(LookupError::CannotProcess);
    const int notFound = int(LookupError::NotFound);
    QTest::newRow("empty") << "" << nothing;
    QTest::newRow("blanks") << "   " << nothing;
    QTest::newRow("abc is 0.3") << "abc" << unreadable;
    QTest::newRow("E alone is 0.5") << "E" << unreadable;
    QTest::newRow("E0") << "E0" << unreadable;
    QTest::newRow("E1 passes the first test") << "E1" << notFound;
    QTest::newRow("E700") << "E700" << notFound;
    QTest::newRow("E199a") << "E199a" << notFound;
    QTest::newRow("more digits than a value holds") << "E18446744073709551716" << notFound;
}

void TestAdditivesLookup::refused() {
    QFETCH(QString, typed);
    QFETCH(int, error);
    const LookupResult r = Lookup(typed);
    QCOMPARE(int(r.error), error);
    for (const QString& text : r.texts)
        QVERIFY(text.isEmpty());
    QVERIFY(!r.restricted);
}

void TestAdditivesLookup::messages() {
    const LookupMessage nothing = LookupErrorMessage(LookupError::NothingEntered, "  ");
    QCOMPARE(nothing.text,
             QStringLiteral("Ничего не введено!\r\nВведите или выберите код пищевой добавки."));
    QCOMPARE(nothing.title, QStringLiteral("Ошибка ввода"));
    QVERIFY(!nothing.critical);

    const LookupMessage unreadable = LookupErrorMessage(LookupError::CannotProcess, " abc");
    QCOMPARE(unreadable.text, QStringLiteral("Строка ' abc' не может быть обработана!"));
    QCOMPARE(unreadable.title, QStringLiteral("Ошибка ввода"));
    QVERIFY(unreadable.critical);

    const LookupMessage notFound = LookupErrorMessage(LookupError::NotFound, "e700 ");
    QCOMPARE(notFound.text,
             QStringLiteral("Пищевая добавка с кодом 'e700 ' не найдена в базе программы!"));
    QCOMPARE(notFound.title, QStringLiteral("Результат"));
    QVERIFY(!notFound.critical);

    QVERIFY(LookupErrorMessage(LookupError::None, "E100").text.isEmpty());
}

void TestAdditivesLookup::codeList() {
    const QStringList codes = CodeList();
    QCOMPARE(codes.size(), 263);
    QCOMPARE(codes.first(), QStringLiteral("E100"));
    QCOMPARE(codes.indexOf("E1000"), codes.indexOf("E100") + 1);
    QVERIFY(codes.contains("E160B"));
    QVERIFY(!codes.contains("E943A")); // known only from the restricted list
    for (const QString& code : codes)
        QVERIFY2(Lookup(code).ok(), qPrintable(code));
}

QTEST_APPLESS_MAIN(TestAdditivesLookup)
#include "test_additives_lookup.moc"
