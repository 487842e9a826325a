#include "query/BarcodeCheck.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/CopiedCode.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"
#include "query/DigitLines.h"
#include "query/Input.h"
#include "query/LineReader.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

namespace query {

using namespace barcodes;

namespace {

const QString& typeName(BarcodeType type) {
    static const std::array<QString, 4> names{
        TypeName(BarcodeType::Ean13), TypeName(BarcodeType::Ean8), TypeName(BarcodeType::Upc12),
        TypeName(BarcodeType::UpcE)};
    return names[size_t(type)];
}

} // namespace

void WriteDecodedJson(Output& out, const DecodeResult& r, std::optional<qint64> line,
                      const QString* file) {
    // The keys in QJsonDocument's order, sorted; written straight, as the check's hot loop needs.
    std::array<Output::Field, 12> fields;
    size_t count = 0;
    fields[count++] = {"code", r.code};
    fields[count++] = {"country", r.country};
    if (file)
        fields[count++] = {"file", *file};
    fields[count++] = {"genuine", r.genuine};
    if (line)
        fields[count++] = {"line", *line};
    fields[count++] = {"maker", r.maker};
    if (!r.note.isEmpty())
        fields[count++] = {"note", r.note};
    fields[count++] = {"product", r.product};
    fields[count++] = {"type", typeName(r.type)};
    if (!r.upcA.isEmpty())
        fields[count++] = {"upca", r.upcA};
    fields[count++] = {"valid", true};
    fields[count++] = {"verdict", r.verdict};
    out.fields(std::span(fields).first(count));
}

QString DecodedLine(const DecodeResult& r) {
    return QStringList{r.code, typeName(r.type), r.country, r.maker, r.product, r.verdict}.join(
        u'\t');
}

void AppendCsvField(QString& row, QStringView field) {
    // A spreadsheet runs a cell that starts so as a formula (=HYPERLINK(...), +, -, @; a tab
    // or a carriage return before them): the apostrophe makes it show the cell as text.
    const bool formulaStart = !field.isEmpty() && QStringView(u"=+-@\t\r").contains(field.front());
    if (!formulaStart && !field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r')) {
        row += field;
        return;
    }
    row += u'"';
    if (formulaStart)
        row += u'\'';
    for (QChar c : field) {
        if (c == u'"')
            row += u'"';
        row += c;
    }
    row += u'"';
}

namespace {

// One CSV record; RFC 4180 ends it with CR LF.
void writeCsv(std::initializer_list<QStringView> fields, QString& row, Output& out) {
    row.resize(0);
    bool first = true;
    for (QStringView field : fields) {
        if (!first)
            row += u',';
        first = false;
        AppendCsvField(row, field);
    }
    row += u'\r';
    out.line(row);
}

void writeInvalid(qint64 number, const QString& text, const QString& message, CheckStyle style,
                  QString& row, Output& out) {
    if (out.json())
        out.fields({{"line", number}, {"message", message}, {"valid", false}});
    else if (style.csv)
        writeCsv({QString::number(number), text, {}, {}, {}, {}, message}, row, out);
    else
        out.line(QStringLiteral("Строка %1: %2").arg(number).arg(message));
}

// `line` is the caller's, kept between calls so that its room is reused.
void writeDecoded(qint64 number, const DecodeResult& r, CheckStyle style, QString& line,
                  Output& out) {
    if (out.json()) {
        WriteDecodedJson(out, r, number);
        return;
    }
    if (style.csv) {
        writeCsv({QString::number(number), r.code, typeName(r.type), r.country, r.maker, r.product,
                  r.verdict},
                 line, out);
        return;
    }
    line.resize(0);
    for (const QString* field : {&r.code, &typeName(r.type), &r.country, &r.maker, &r.product}) {
        line += *field;
        line += u'\t';
    }
    line += r.verdict;
    out.line(line);
}

} // namespace

Status CheckLines(QIODevice& input, std::optional<BarcodeType> type, bool licence, Output& out,
                  QString* readError, CheckStyle style) {

    // Past the start of the input a byte-order mark is text like any other.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);

    if (style.csv && !out.json())
        out.line(QStringLiteral("line,code,type,country,maker,product,verdict\r"));

    Status status = Found;
    LineReader reader(input);
    DigitLines digitLines(type, licence, style, out);
    Line line;
    QString result;
    // A failed write ends the run: nobody reads what would follow.
    while (!out.failed() && reader.next(line)) {
        // Nearly every line of a price list is a code alone: judged from its bytes.
        bool genuine = false;
        if (digitLines.judge(line, &genuine)) {
            if (!genuine)
                status = NotFound;
            continue;
        }
        // A text longer than any code is judged by its length alone; it is never read whole.
        const QString text =
            line.complete() ? utf8(QByteArrayView(line.head, line.headSize)) : QString();
        const BarcodeType lineType = type ? *type : TypeForLength(CodeLength(text));
        if (!line.complete()) {
            writeInvalid(line.number, text, DecodeInputMessage(DigitCount(lineType)), style, result,
                         out);
            status = NotFound;
            continue;
        }
        const DecodeResult r = Decode(lineType, CodeAsCopied(text), licence, PrefixTable(lineType));
        if (!r.valid) {
            writeInvalid(line.number, text, DecodeInputMessage(r.digits), style, result, out);
            status = NotFound;
            continue;
        }
        if (!r.genuine)
            status = NotFound;
        else if (style.quiet)
            continue;
        writeDecoded(line.number, r, style, result, out);
    }
    if (!reader.error().isEmpty()) {
        if (readError)
            *readError = reader.error();
        return Usage;
    }
    return status;
}

Status CheckCodes(const QByteArray& name, std::optional<BarcodeType> type, bool licence,
                  Output& out, CheckStyle style) {
    QFile file;
    if (!OpenInput(file, name, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Usage;
    QString readError;
    const Status status = CheckLines(file, type, licence, out, &readError, style);
    if (!readError.isEmpty()) {
        out.flush();
        Complain(QStringLiteral("ошибка чтения %1: %2").arg(InputName(name), readError));
    }
    return status;
}

} // namespace query
