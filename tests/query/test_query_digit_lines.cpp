// The check's byte-level path against the decoding core the window uses: every prefix of every
// type, with and without the licence mark, and byte for byte the output of the general path
// (which judges codes copied with separators) in every format.

#include "barcodes/BarcodeType.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "query/BarcodeCheck.h"
#include "query/Output.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <optional>

using barcodes::BarcodeType;

namespace {

// A genuine code and a counterfeit one of the type for every three-digit start, the other
// digits from a fixed sequence.
QStringList codesOfEveryPrefix(BarcodeType type) {
    QStringList codes;
    quint32 seed = 12345;
    const int digits = barcodes::DigitCount(type);
    for (int prefix = 0; prefix < 1000; ++prefix) {
        QString body = QString::number(prefix).rightJustified(3, u'0');
        while (body.size() < digits - 1) {
            seed = seed * 1103515245u + 12345u;
            body += QChar(u'0' + int((seed >> 16) % 10));
        }
        const QString check = type == BarcodeType::Ean8    ? barcodes::CheckDigitEan8(body)
                              : type == BarcodeType::Upc12 ? barcodes::CheckDigitEan13(u'0' + body)
                                                           : barcodes::CheckDigitEan13(body);
        codes << body + check << body + QChar(u'0' + (check.toInt() + 1) % 10);
    }
    return codes;
}

QByteArray linesOf(const QStringList& codes, const QByteArray& before = {}) {
    QByteArray input;
    for (const QString& code : codes)
        input += before + code.toLatin1() + '\n';
    return input;
}

QByteArray checked(QByteArray input, std::optional<BarcodeType> type, bool licence, bool json,
                   query::CheckStyle style, query::Status* status = nullptr) {
    QTemporaryFile file;
    if (!file.open())
        qFatal("no temporary file");
    FILE* stream = std::fopen(QFile::encodeName(file.fileName()).constData(), "w");
    {
        query::Output out(stream, json);
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        const query::Status s = query::CheckLines(buffer, type, licence, out, nullptr, style);
        if (status)
            *status = s;
    }
    std::fclose(stream);
    return file.readAll();
}

} // namespace

class TestQueryDigitLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPrefixAsTheCore_data();
    void everyPrefixAsTheCore();
    void sameBytesAsCopiedCodes_data();
    void sameBytesAsCopiedCodes();
};

void TestQueryDigitLines::everyPrefixAsTheCore_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("named"); // --type given, or the type told by the length
    QTest::addColumn<bool>("licence");
    for (BarcodeType type : barcodes::AllTypes) {
        const QByteArray name = barcodes::TypeName(type).toLatin1();
        for (bool named : {false, true})
            for (bool licence : {false, true})
                QTest::addRow("%s%s%s", name.constData(), named ? " named" : "",
                              licence ? " licence" : "")
                    << int(type) << named << licence;
    }
}

void TestQueryDigitLines::everyPrefixAsTheCore() {
    QFETCH(int, type);
    QFETCH(bool, named);
    QFETCH(bool, licence);
    const auto codeType = BarcodeType(type);
    const QStringList codes = codesOfEveryPrefix(codeType);
    query::Status status = query::Found;
    const QList<QByteArray> lines =
        checked(linesOf(codes), named ? std::optional(codeType) : std::nullopt, licence, false, {},
                &status)
            .split('\n');
    QCOMPARE(lines.size(), codes.size() + 1);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const barcodes::DecodeResult r = barcodes::Decode(codeType, codes[i], licence);
        QVERIFY(r.valid);
        QCOMPARE(r.genuine, i % 2 == 0);
        QCOMPARE(QString::fromUtf8(lines[i]), query::DecodedLine(r));
    }
    QCOMPARE(status, query::NotFound);
}

void TestQueryDigitLines::sameBytesAsCopiedCodes_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("licence");
    QTest::newRow("text") << false << false << false << false;
    QTest::newRow("text, licence") << false << false << false << true;
    QTest::newRow("quiet") << false << false << true << false;
    QTest::newRow("json") << true << false << false << false;
    QTest::newRow("json, licence") << true << false << false << true;
    QTest::newRow("json, quiet") << true << false << true << false;
    QTest::newRow("csv") << false << true << false << false;
    QTest::newRow("csv, licence") << false << true << false << true;
    QTest::newRow("csv, quiet") << false << true << true << false;
}

// A tab before the digits sends every line down the general path, which decodes each one with
// the core and writes it through QString; the bytes must not differ.
void TestQueryDigitLines::sameBytesAsCopiedCodes() {
    QFETCH(bool, json);
    QFETCH(bool, csv);
    QFETCH(bool, quiet);
    QFETCH(bool, licence);
    QStringList allTypes;
    for (BarcodeType type : barcodes::AllTypes)
        allTypes += codesOfEveryPrefix(type);
    // A named type takes only its own codes: the general path writes a refused line as it
    // came, tab and all.
    for (std::optional<BarcodeType> type :
         {std::optional<BarcodeType>(), std::optional(BarcodeType::Ean8)}) {
        const QStringList codes = type ? codesOfEveryPrefix(*type) : allTypes;
        query::Status plainStatus = query::Found;
        query::Status copiedStatus = query::Found;
        const QByteArray plain =
            checked(linesOf(codes), type, licence, json, {quiet, csv}, &plainStatus);
        const QByteArray copied =
            checked(linesOf(codes, "\t"), type, licence, json, {quiet, csv}, &copiedStatus);
        QVERIFY(!plain.isEmpty());
        QCOMPARE(plain, copied);
        QCOMPARE(plainStatus, copiedStatus);
    }
}

QTEST_GUILESS_MAIN(TestQueryDigitLines)
#include "test_query_digit_lines.moc"
