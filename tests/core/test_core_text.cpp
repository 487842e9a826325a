#include "core/Text.h"
#include "core/TextWrap.h"

#include <QTest>

class TestText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trimBlanks_data();
    void trimBlanks();
    void wrapPosition_data();
    void wrapPosition();
};

void TestText::trimBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both ends") << "  46 "
                               << "46";
    QTest::newRow("inner blanks stay") << " a  b "
                                       << "a  b";
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("tabs and line ends stay") << "\t12\r\n"
                                             << "\t12\r\n";
    QTest::newRow("no-break space stays") << "\u00a012 "
                                          << "\u00a012";
}

void TestText::trimBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(core::trimBlanks(text), expected);
}

void TestText::wrapPosition_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");

    QString blanksAt10And78(85, QLatin1Char('x'));
    blanksAt10And78[9] = QLatin1Char(' ');
    blanksAt10And78[77] = QLatin1Char(' ');
    QTest::newRow("85 chars, blanks at 10 and 78, n 80") << blanksAt10And78 << 80 << 78;
    QTest::newRow("same text, n 77 stops before 78") << blanksAt10And78 << 77 << 10;
    QTest::newRow("same text, n 78 includes it") << blanksAt10And78 << 78 << 78;
    QTest::newRow("no blank") << QString(85, QLatin1Char('x')) << 80 << 0;
    QTest::newRow("blank only after n")
        << QString(QString(80, QLatin1Char('x')) + " yy") << 80 << 0;
    QTest::newRow("shorter than n, searched whole") << "пищевая добавка" << 80 << 8;
    QTest::newRow("shorter than n, trailing blank") << "ab cd " << 80 << 6;
    QTest::newRow("empty text") << "" << 80 << 0;
    QTest::newRow("n zero") << "a b" << 0 << 0;
}

void TestText::wrapPosition() {
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(int(core::wrapPosition(text, short(n))), expected);
}

QTEST_MAIN(TestText)
#include "test_core_text.moc"
