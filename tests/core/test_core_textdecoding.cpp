// Text files as people's files come: UTF-8 with a stray byte, Windows-1251 of older Russian
// files, UTF-16 and UTF-32 with their byte-order marks; what is read as what.

#include "core/TextDecoding.h"

#include <QStringEncoder>
#include <QTest>

namespace {

QByteArray encoded(const char* encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

QByteArray cp1251(const QString& text) {
    return encoded("windows-1251", text);
}

const QString List = QStringLiteral("Состав: вода, лимонная кислота, бензоат натрия, E120.");

} // namespace

class TestTextDecoding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decoded_data();
    void decoded();
};

void TestTextDecoding::decoded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ASCII") << QByteArray("E330, E211\n") << QStringLiteral("E330, E211\n");
    QTest::newRow("UTF-8") << List.toUtf8() << List;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + List.toUtf8() << List;
    // One stray byte spoils itself only, not the whole file.
    QTest::newRow("UTF-8 with a stray byte")
        << QByteArray("лимонная кислота\xFF, E211\nE120")
        << QStringLiteral("лимонная кислота\uFFFD, E211\nE120");
    QTest::newRow("a cut letter before a line end")
        << QByteArray("сок\xD0\nвода") << QStringLiteral("сок\uFFFD\nвода");
    QTest::newRow("a Windows-1251 word in UTF-8")
        << QByteArray("Состав: вода, сахар, ") + cp1251(QStringLiteral("соль"))
        << QStringLiteral("Состав: вода, сахар, \uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::newRow("Windows-1251") << cp1251(List) << List;
    QTest::newRow("Windows-1251 with Ё, ё and guillemets")
        << cp1251(QStringLiteral("Ёмкость: краситель «Жёлтый солнечный» — E110"))
        << QStringLiteral("Ёмкость: краситель «Жёлтый солнечный» — E110");
    QTest::newRow("Windows-1251 Ukrainian")
        << cp1251(QStringLiteral("Склад: вода, цукор, лимонна кислота, їжа"))
        << QStringLiteral("Склад: вода, цукор, лимонна кислота, їжа");
    // Latin-1 is no Cyrillic: the accented letter is a stray byte in UTF-8.
    QTest::newRow("Latin-1 French")
        << QByteArray("Ingr\xE9"
                      "dients: eau, sucre, acide citrique")
        << QStringLiteral("Ingr\uFFFDdients: eau, sucre, acide citrique");
    QTest::newRow("UTF-16, little-endian, with its mark")
        << QByteArray("\xFF\xFE") + encoded("UTF-16LE", List) << List;
    QTest::newRow("UTF-16, big-endian, with its mark")
        << QByteArray("\xFE\xFF") + encoded("UTF-16BE", List) << List;
    QTest::newRow("UTF-32, little-endian, with its mark")
        << QByteArray("\xFF\xFE\0\0", 4) + encoded("UTF-32LE", List) << List;
}

void TestTextDecoding::decoded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(core::DecodedText(bytes), text);
}

QTEST_APPLESS_MAIN(TestTextDecoding)
#include "test_core_textdecoding.moc"
