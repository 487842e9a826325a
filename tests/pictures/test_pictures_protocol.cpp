// The reader's answers in words: what the reader writes is what the programs read back.
#include "pictures/Protocol.h"

#include <QTest>

class TestPicturesProtocol : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codeAnswerReadsBack_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("EAN-13") << "EAN-13"
                                << "4601234567893" << QByteArray("code EAN-13 4601234567893\n");
        // A text may hold blanks: the format is one word, the text the rest of the line.
        QTest::newRow("text with blanks")
            << "DataMatrix"
            << "01 046 21" << QByteArray("code DataMatrix 01 046 21\n");
        QTest::newRow("Cyrillic text") << "QR"
                                       << "Молоко" << QByteArray("code QR Молоко\n");
    }
    void codeAnswerReadsBack() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QByteArray, line);
        const QByteArray written = pictures::CodeAnswer({format, text});
        QCOMPARE(written, line);
        const pictures::Answer answer = pictures::ParseAnswer(written);
        QVERIFY(answer.answered);
        QCOMPARE(pictures::CodeOf(answer), std::optional(pictures::CodeWords{format, text}));
        QVERIFY(!pictures::TextFrom(answer));
    }

    void answersWithoutACode_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("answered");
        QTest::newRow("none") << QByteArray("none no-code\n") << true;
        QTest::newRow("text") << QByteArray("text\nE330\n") << true;
        QTest::newRow("code without a text") << QByteArray("code EAN-13\n") << true;
        QTest::newRow("bare code") << QByteArray("code\n") << true;
        QTest::newRow("no line end") << QByteArray("code EAN-13 4601234567893") << false;
        QTest::newRow("unknown kind") << QByteArray("barcode EAN-13 4601234567893\n") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }
    void answersWithoutACode() {
        QFETCH(QByteArray, output);
        QFETCH(bool, answered);
        const pictures::Answer answer = pictures::ParseAnswer(output);
        QCOMPARE(answer.answered, answered);
        QCOMPARE(answer.failure.isEmpty(), answered);
        QVERIFY(!pictures::CodeOf(answer));
    }

    void noneAnswerNamesItsReason() {
        const pictures::Answer answer =
            pictures::ParseAnswer(pictures::NoneAnswer(pictures::TooLarge));
        QVERIFY(answer.answered);
        QCOMPARE(answer.kind, QStringLiteral("none"));
        QCOMPARE(answer.words, QStringList{"too-large"});
    }
};

QTEST_MAIN(TestPicturesProtocol)
#include "test_pictures_protocol.moc"
