#include "query/BarcodeCheck.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"
#include "query/LineReader.h"
#include "query/Streams.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

namespace query {

using namespace barcodes;

namespace {

const QString& typeName(BarcodeType type) {
    static const std::array<QString, 3> names{
        TypeName(BarcodeType::Ean13), TypeName(BarcodeType::Ean8), TypeName(BarcodeType::Upc12)};
    return names[size_t(type)];
}

} // namespace

void WriteDecodedJson(Output& out, const DecodeResult& r, std::optional<qint64> line) {
    // The keys in QJsonDocument's order, sorted; written straight, as the check's hot loop needs.
    std::array<Output::Field, 9> fields{{{"code", r.code},
                                         {"country", r.country},
                                         {"genuine", r.genuine},
                                         {"line", line.value_or(0)},
                                         {"maker", r.maker},
                                         {"product", r.product},
                                         {"type", typeName(r.type)},
                                         {"valid", true},
                                         {"verdict", r.verdict}}};
    constexpr size_t LineField = 3;
    if (line) {
        out.fields(fields);
        return;
    }
    std::move(fields.begin() + LineField + 1, fields.end(), fields.begin() + LineField);
    out.fields(std::span(fields).first(fields.size() - 1));
}

namespace {

void writeInvalid(qint64 number, const QString& message, Output& out) {
    if (out.json())
        out.fields({{"line", number}, {"message", message}, {"valid", false}});
    else
        out.line(QStringLiteral("Строка %1: %2").arg(number).arg(message));
}

// `line` is the caller's, kept between calls so that its room is reused.
void writeDecoded(qint64 number, const DecodeResult& r, QString& line, Output& out) {
    if (out.json()) {
        WriteDecodedJson(out, r, number);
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
                  QString* readError) {

    // Past the start of the input a byte-order mark is text like any other.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);

    Status status = Found;
    LineReader reader(input);
    Line line;
    QString result;
    // A failed write ends the run: nobody reads what would follow.
    while (!out.failed() && reader.next(line)) {
        // A text longer than any code is judged by its length alone; it is never read whole.
        const QString text =
            line.complete() ? utf8(QByteArrayView(line.head, line.headSize)) : QString();
        const BarcodeType lineType = type ? *type : TypeForLength(text.size());
        if (!line.complete()) {
            writeInvalid(line.number, DecodeInputMessage(DigitCount(lineType)), out);
            status = NotFound;
            continue;
        }
        const DecodeResult r = Decode(lineType, text, licence, PrefixTable(lineType));
        if (!r.valid) {
            writeInvalid(line.number, DecodeInputMessage(r.digits), out);
            status = NotFound;
            continue;
        }
        writeDecoded(line.number, r, result, out);
        if (!r.genuine)
            status = NotFound;
    }
    if (!reader.error().isEmpty()) {
        if (readError)
            *readError = reader.error();
        return Usage;
    }
    return status;
}

Status CheckCodes(const QString& path, std::optional<BarcodeType> type, bool licence, Output& out) {
    QFile file;
    const bool standardInput = path == u"-";
    if (standardInput && StandardInputClosed()) {
        Complain(QStringLiteral("не удаётся прочитать стандартный ввод: он закрыт"));
        return Usage;
    }
    const bool opened = standardInput ? file.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered)
                                      : (file.setFileName(path),
                                         file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const QString name = standardInput ? QStringLiteral("стандартный ввод") : u'«' + path + u'»';
    if (!opened) {
        Complain(QStringLiteral("не удаётся открыть %1: %2").arg(name, file.errorString()));
        return Usage;
    }
    QString readError;
    const Status status = CheckLines(file, type, licence, out, &readError);
    if (!readError.isEmpty()) {
        out.flush();
        Complain(QStringLiteral("ошибка чтения %1: %2").arg(name, readError));
    }
    return status;
}

} // namespace query
