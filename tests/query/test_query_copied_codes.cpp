// Codes as people copy them: groups parted by blanks, a hyphen, a tab or a no-break space are
// judged; anything else beside the digits is refused, with the length of the type asked for
// or named by the count of the digits.

#include "QueryProcess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestQueryCopiedCodes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void single_data();
    void single();
    void checkLines();
    void json();
};

namespace {

// Builds the refusal text, filled with the digit count of the type that was asked for or that the
// rows below show being chosen: 8 when exactly eight characters other than separators are left,
// otherwise 13.
QString message(int digits) {
    return QStringLiteral("Введите код из %1 цифр, не содержащий пробелов и букв!").arg(digits);
}

} // namespace

void TestQueryCopiedCodes::single_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");

    // Expected text for 4601234567893: prefix 46, then five company digits 01234 and five product
    // digits 56789, with the final check digit not shown.
    const QString russia13 =
        QStringLiteral("Тип штрих-кода: EAN-13\nСтрана-производитель: Россия (46)\n"
                       "Код компании-производителя: 01234\nКод товара: 56789\n"
                       "Подлинность кода: Подлинный\n");
    // Expected text for 40063812: prefix 40, company 063 and product 81, with the last digit as
    // the check digit.
    const QString germany8 =
        QStringLiteral("Тип штрих-кода: EAN-8\nСтрана-производитель: Германия (40)\n"
                       "Код компании-производителя: 063\nКод товара: 81\n"
                       "Подлинность кода: Подлинный\n");
    // Rows with this list pass no option besides the code itself.
    const QStringList none;

    QTest::newRow("groups under the bars") << "4 601234 567893" << none << russia13 << 0;
    QTest::newRow("hyphen") << "4006-3812" << none << germany8 << 0;
    QTest::newRow("tab in front") << "\t4601234567893" << none << russia13 << 0;
    QTest::newRow("no-break spaces")
        << QStringLiteral("\u00a04\u00a0601234\u00a0567893") << none << russia13 << 0;
    QTest::newRow("narrow no-break space")
        << QStringLiteral("4006\u202f3812") << none << germany8 << 0;
    QTest::newRow("blanks and tabs around") << " \t4006 3812\t " << none << germany8 << 0;
    QTest::newRow("hyphen, type asked for")
        << "4006-3812" << QStringList{"--type", "EAN-8"} << germany8 << 0;

    // Twelve digits and an x make thirteen characters, so the refusal names thirteen digits.
    QTest::newRow("letter among groups") << "4 601234 56789x" << none << message(13) + '\n' << 1;
    // Without the hyphen this is eight characters, so the refusal names eight digits.
    QTest::newRow("letter, eight characters") << "4006-381x" << none << message(8) + '\n' << 1;
    // An underscore is not a separator, so nine characters remain; that is not eight, and the
    // refusal falls back to thirteen.
    QTest::newRow("underscore") << "4006_3812" << none << message(13) + '\n' << 1;
    QTest::newRow("dot") << "4006.3812" << none << message(13) + '\n' << 1;
    QTest::newRow("only separators") << " - " << none << message(13) + '\n' << 1;
    // A type asked for with --type overrides the length told by the count: eight digits still get
    // the EAN-13 refusal.
    QTest::newRow("eight digits, EAN-13 asked for")
        << "4006 3812" << QStringList{"--type", "EAN-13"} << message(13) + '\n'
        << 1;
    QTest::newRow("thirteen digits, EAN-8 asked for")
        << "4 601234 567893" << QStringList{"--type", "EAN-8"} << message(8) + '\n'
        << 1;
    // Twelve digits are read as UPC-12; country and company are reported as unsupported, and only
    // the product group 29145 is filled in.
    QTest::newRow("twelve digits copied: UPC-12")
        << "0 36000 29145 2" << none
        << QStringLiteral("Тип штрих-кода: UPC-12\nСтрана-производитель: Не поддерживается\n"
                          "Код компании-производителя: Не поддерживается\n"
                          "Код товара: 29145\nПодлинность кода: Подлинный\n")
        << 0;
}

// Compares stdout exactly and expects stderr to stay empty even when the code is refused; status
// is 0 for a judged code and 1 for a refusal.
void TestQueryCopiedCodes::single() {
    QFETCH(QString, typed);
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    QFETCH(int, status);
    // "--" lets a code that begins with a hyphen or blank through as it is.
    const QueryRun run = runQuery(QStringList{"barcode"} + options + QStringList{"--", typed});
    QCOMPARE(QString::fromUtf8(run.out), output);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, status);
}

// Reads codes from stdin, one per line, with a CRLF ending and a leading UTF-8 no-break space both
// accepted. Refusals go to stdout as "Строка N: " with the line number counted from one.
void TestQueryCopiedCodes::checkLines() {
    const QByteArray input = "4 601234 567893\n"
                             "\t46012340\n"
                             "\xc2\xa0"
                             "4006-3812\r\n"
                             "4006-381x\n"
                             "4601234-56789x\n"
                             "4006 3812 x\n";
    const QueryRun run = runQuery({"barcode", "--check", "-"}, input);
    // Any refused line makes the whole run end with status 1.
    QCOMPARE(run.status, 1);
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    // Six lines of output plus the empty piece left after the final newline.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0],
             QStringLiteral("4601234567893\tEAN-13\tРоссия (46)\t01234\t56789\tПодлинный"));
    QCOMPARE(lines[1], QStringLiteral("46012340\tEAN-8\tРоссия (46)\t012\t34\tПодлинный"));
    QCOMPARE(lines[2], QStringLiteral("40063812\tEAN-8\tГермания (40)\t063\t81\tПодлинный"));
    QCOMPARE(lines[3], "Строка 4: " + message(8));
    QCOMPARE(lines[4], "Строка 5: " + message(13));
    QCOMPARE(lines[5], "Строка 6: " + message(13));
    QCOMPARE(lines[6], QString());
}

// The code is given as its digits; what was typed stays with a refusal.
void TestQueryCopiedCodes::json() {
    // In JSON, the code field holds only the digits, with the hyphen removed.
    const QueryRun read = runQuery({"barcode", "--json", "4006-3812"});
    QCOMPARE(read.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(read.out).object();
    QCOMPARE(object["code"].toString(), QStringLiteral("40063812"));
    QCOMPARE(object["type"].toString(), QStringLiteral("EAN-8"));
    QCOMPARE(object["genuine"].toBool(), true);

    // A refusal keeps the input exactly as typed, and its message carries no trailing newline.
    const QueryRun refused = runQuery({"barcode", "--json", "4006-381x"});
    QCOMPARE(refused.status, 1);
    QCOMPARE(QJsonDocument::fromJson(refused.out).object(),
             (QJsonObject{{"input", "4006-381x"}, {"valid", false}, {"message", message(8)}}));
}

QTEST_GUILESS_MAIN(TestQueryCopiedCodes)
#include "test_query_copied_codes.moc"
