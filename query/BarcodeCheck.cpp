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

int TypeForLength(qsizetype length) {
    switch (length) {
    case 8:
        return Ean8;
    case 12:
        return Upc12;
    default:
        return Ean13;
    }
}

QJsonObject DecodedObject(const DecodeResult& r, int type) {
    return {{QStringLiteral("valid"), true},          {QStringLiteral("code"), r.code},
            {QStringLiteral("type"), TypeName(type)}, {QStringLiteral("country"), r.country},
            {QStringLiteral("maker"), r.maker},       {QStringLiteral("product"), r.product},
            {QStringLiteral("verdict"), r.verdict},   {QStringLiteral("genuine"), r.genuine}};
}

namespace {

void writeInvalid(qint64 number, const QString& message, Output& out) {
    if (out.json())
        out.fields({{"line", number}, {"message", message}, {"valid", false}});
    else
        out.line(QStringLiteral("Строка %1: %2").arg(number).arg(message));
}

// `line` is the caller's, kept between calls so that its room is reused.
void writeDecoded(qint64 number, const DecodeResult& r, int type, QString& line, Output& out) {
    static const std::array<QString, 3> typeNames{TypeName(Ean13), TypeName(Ean8), TypeName(Upc12)};
    if (out.json()) {
        // DecodedObject's fields and the line number, in QJsonDocument's order.
        out.fields({{"code", r.code},
                    {"country", r.country},
                    {"genuine", r.genuine},
                    {"line", number},
                    {"maker", r.maker},
                    {"product", r.product},
                    {"type", typeNames[size_t(type)]},
                    {"valid", true},
                    {"verdict", r.verdict}});
        return;
    }
    line.resize(0);
    for (const QString* field :
         {&r.code, &typeNames[size_t(type)], &r.country, &r.maker, &r.product}) {
        line += *field;
        line += u'\t';
    }
    line += r.verdict;
    out.line(line);
}

} // namespace

Status CheckLines(QIODevice& input, int type, bool licence, Output& out, QString* readError) {
    // One prefix table per type, indexed once for the whole run.
    const std::array<PrefixIndex, 3> baza{PrefixIndex(Baza(Ean13)), PrefixIndex(Baza(Ean8)),
                                          PrefixIndex(Baza(Upc12))};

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
        const int lineType = type != NoType ? type : TypeForLength(text.size());
        if (!line.complete()) {
            writeInvalid(line.number, DecodeInputMessage(SetTextMax(lineType)), out);
            status = NotFound;
            continue;
        }
        const DecodeResult r = Decode(lineType, text, licence, baza[size_t(lineType)]);
        if (!r.valid) {
            writeInvalid(line.number, DecodeInputMessage(r.digits), out);
            status = NotFound;
            continue;
        }
        writeDecoded(line.number, r, lineType, result, out);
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

Status CheckCodes(const QString& path, int type, bool licence, Output& out) {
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
