// The line reader of --check: what each line holds between its blanks, whatever pieces the
// input arrives in, and how a failing input ends the run. The JSON the check writes itself,
// against what QJsonDocument writes.

#include "barcodes/BarcodeType.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "query/BarcodeCheck.h"
#include "query/LineReader.h"
#include "query/Output.h"

#include <QBuffer>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

namespace {

// Hands out its bytes at most `piece` at a time, as a pipe may; fails after `failAfter` bytes
// when that is not negative.
class Trickle : public QIODevice {
public:
    Trickle(QByteArray bytes, qint64 piece, qint64 failAfter = -1)
        : m_bytes(std::move(bytes)), m_piece(piece), m_failAfter(failAfter) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_failAfter >= 0 && m_pos >= m_failAfter) {
            setErrorString(QStringLiteral("device gone"));
            return -1;
        }
        qint64 n = qMin(qMin(maxSize, m_piece), qint64(m_bytes.size()) - m_pos);
        if (m_failAfter >= 0)
            n = qMin(n, m_failAfter - m_pos);
        memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_failAfter;
    qint64 m_pos = 0;
};

// Each line as "<length>:<text>", the text only when it was kept.
QStringList readAll(query::LineReader& reader) {
    QStringList seen;
    query::Line line;
    qint64 expected = 1;
    while (reader.next(line)) {
        if (line.number != expected++)
            return {QStringLiteral("line number %1").arg(line.number)};
        seen.append(QString::number(line.trimmedLength) + u':' +
                    (line.complete() ? QString::fromLatin1(line.text()) : QStringLiteral("…")));
    }
    return seen;
}

// What an Output writes, as bytes.
template <class Write> QByteArray written(bool json, Write write) {
    QTemporaryFile file;
    if (!file.open())
        qFatal("no temporary file");
    FILE* stream = std::fopen(QFile::encodeName(file.fileName()).constData(), "w");
    {
        query::Output out(stream, json);
        write(out);
    }
    std::fclose(stream);
    return file.readAll();
}

QByteArray documentLine(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

class TestQueryLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lines_data();
    void lines();
    void readErrorEndsTheRun();
    void jsonFieldsAsTheDocument_data();
    void jsonFieldsAsTheDocument();
    void checkJsonAsTheSingleCode();
    void singleCodeJsonAsTheDocument();
};

void TestQueryLines::lines_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("one empty line") << QByteArray("\n") << QStringList{"0:"};
    QTest::newRow("last line without end") << QByteArray("12\n34") << QStringList{"2:12", "2:34"};
    QTest::newRow("CRLF") << QByteArray("12\r\n\r\n34\r\n") << QStringList{"2:12", "0:", "2:34"};
    QTest::newRow("CR at the very end") << QByteArray("12\r") << QStringList{"2:12"};
    QTest::newRow("CR inside and doubled")
        << QByteArray("1\r2\n3\r\r\n") << QStringList{"3:1\r2", "2:3\r"};
    QTest::newRow("blanks around, not inside")
        << QByteArray("   1 2  \n \n") << QStringList{"3:1 2", "0:"};
    QTest::newRow("tabs and NULs are text")
        << QByteArray("\t1\0 \n", 5) << QStringList{QStringLiteral("3:\t1") + QChar(0)};
    QTest::newRow("BOM at the start") << QByteArray("\xEF\xBB\xBF"
                                                    "12\n")
                                      << QStringList{"2:12"};
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    QTest::newRow("BOM on a later line is text")
        << QByteArray("1\n\xEF\xBB\xBF"
                      "2\n")
        << QStringList{"1:1", QStringLiteral("4:") + QString::fromLatin1("\xEF\xBB\xBF"
                                                                         "2")};
    QTest::newRow("half a BOM") << QByteArray("\xEF\xBB\n")
                                << QStringList{"2:" + QString::fromLatin1("\xEF\xBB")};
    QTest::newRow("just past the head") << QByteArray(32, '1') + '\n' + QByteArray(33, '2') + '\n'
                                        << QStringList{"32:" + QString(32, u'1'), "33:…"};
    QTest::newRow("a megabyte line") << QByteArray(1 << 20, 'x') + "\n1\n"
                                     << QStringList{"1048576:…", "1:1"};
    QTest::newRow("a megabyte of blanks inside") << "1" + QByteArray(1 << 20, ' ') + "2 \n"
                                                 << QStringList{"1048578:…"};
    QTest::newRow("a megabyte of blanks around")
        << QByteArray(1 << 20, ' ') + "12" + QByteArray(1 << 20, ' ') + "\n"
        << QStringList{"2:12"};
}

void TestQueryLines::lines() {
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    for (qint64 piece : {qint64(1), qint64(2), qint64(5), qint64(1) << 30}) {
        Trickle device(input, piece);
        query::LineReader reader(device);
        QCOMPARE(readAll(reader), expected);
        QVERIFY(reader.error().isEmpty());
    }
}

void TestQueryLines::readErrorEndsTheRun() {
    Trickle device("1\n22\n333\n", 2, 6);
    query::LineReader reader(device);
    QCOMPARE(readAll(reader), (QStringList{"1:1", "2:22"}));
    QCOMPARE(reader.error(), QStringLiteral("device gone"));

    Trickle failsAtOnce("1\n", 1, 0);
    query::LineReader early(failsAtOnce);
    QCOMPARE(readAll(early), QStringList{});
    QCOMPARE(early.error(), QStringLiteral("device gone"));
}

void TestQueryLines::jsonFieldsAsTheDocument_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("Cyrillic") << QStringLiteral("Россия (46)");
    QTest::newRow("quotes and backslash") << QStringLiteral("\"Код\" C:\\path\\");
    QTest::newRow("short escapes") << QStringLiteral("a\bb\fc\nd\re\tf");
    QTest::newRow("other controls") << QString::fromUtf16(u"\u0001\u001f\u007f end");
    QTest::newRow("slash and DEL") << QStringLiteral("a/b\x7f");
    QTest::newRow("beyond the BMP") << QString::fromUtf16(u"\U0001F4E6 коробка");
    QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b");
}

void TestQueryLines::jsonFieldsAsTheDocument() {
    QFETCH(QString, text);
    const QByteArray ours = written(true, [&](query::Output& out) {
        out.fields({{"a", text}, {"b", qint64(-7)}, {"c", true}, {"d", false}, {"e", text}});
    });
    const QJsonObject object{{QStringLiteral("a"), text},
                             {QStringLiteral("b"), -7},
                             {QStringLiteral("c"), true},
                             {QStringLiteral("d"), false},
                             {QStringLiteral("e"), text}};
    QCOMPARE(ours, documentLine(object));
}

// Each line of --check --json is the object of the single-code command plus its line number.
void TestQueryLines::checkJsonAsTheSingleCode() {
    const QStringList codes{"4601234567893", "4820000000001", "46012340", "012345678905",
                            "4700000000005", "978500012345",  "abc",      ""};
    QByteArray input;
    for (const QString& code : codes)
        input += code.toUtf8() + '\n';
    const QByteArray ours = written(true, [&](query::Output& out) {
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        (void)query::CheckLines(buffer, std::nullopt, false, out, nullptr);
    });
    const QList<QByteArray> lines = ours.split('\n');
    QCOMPARE(lines.size(), codes.size() + 1);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const barcodes::BarcodeType type = barcodes::TypeForLength(codes[i].size());
        const barcodes::DecodeResult r = barcodes::Decode(type, codes[i], false);
        if (!r.valid)
            continue; // the message lines are the check's own
        const QJsonObject expected{
            {QStringLiteral("valid"), true},          {QStringLiteral("code"), r.code},
            {QStringLiteral("type"), TypeName(type)}, {QStringLiteral("country"), r.country},
            {QStringLiteral("maker"), r.maker},       {QStringLiteral("product"), r.product},
            {QStringLiteral("verdict"), r.verdict},   {QStringLiteral("genuine"), r.genuine},
            {QStringLiteral("line"), i + 1}};
        QCOMPARE(lines[i] + '\n', documentLine(expected));
    }
}

// The single code's object: the same writer, without a line number.
void TestQueryLines::singleCodeJsonAsTheDocument() {
    const barcodes::DecodeResult r =
        barcodes::Decode(barcodes::BarcodeType::Upc12, QStringLiteral("012345678905"), true);
    const QByteArray ours =
        written(true, [&](query::Output& out) { query::WriteDecodedJson(out, r); });
    const QJsonObject expected{{QStringLiteral("valid"), true},
                               {QStringLiteral("code"), r.code},
                               {QStringLiteral("type"), QStringLiteral("UPC-12")},
                               {QStringLiteral("country"), r.country},
                               {QStringLiteral("maker"), r.maker},
                               {QStringLiteral("product"), r.product},
                               {QStringLiteral("verdict"), r.verdict},
                               {QStringLiteral("genuine"), r.genuine}};
    QCOMPARE(ours, documentLine(expected));
}

QTEST_GUILESS_MAIN(TestQueryLines)
#include "test_query_lines.moc"
