#include "barcodes/BarcodeDrawing.h"
#include "barcodes/BarcodeType.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Compose.h"
#include "barcodes/CopiedCode.h"
#include "barcodes/Decode.h"
#include "barcodes/MarkReading.h"
#include "barcodes/PrefixTable.h"
#include "query/BarcodeCheck.h"
#include "query/Commands.h"
#include "query/FileNames.h"
#include "query/MarkingCommand.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <optional>

namespace query {
namespace {

using namespace barcodes;

const QString TypeOption = QStringLiteral("type");
const QString LicenceOption = QStringLiteral("licence");
const QString BmpOption = QStringLiteral("bmp");
const QString CheckOption = QStringLiteral("check");
const QString MakeOption = QStringLiteral("make");
const QString RangesOption = QStringLiteral("ranges");
const QString PictureOption = QStringLiteral("picture");
const QString QuietOption = QStringLiteral("quiet");
const QString CsvOption = QStringLiteral("csv");
const QString MarkingOption = QStringLiteral("marking");

Status decodeOne(const QString& typed, std::optional<BarcodeType> typeChosen, bool licence,
                 const QString& bmpPath, Output& out, const PictureWriter& writePicture) {
    // The type asked for, or the one the digits' count names.
    const BarcodeType type = typeChosen ? *typeChosen : TypeForLength(CodeLength(typed));
    const DecodeResult r = Decode(type, CodeAsCopied(typed), licence);
    if (!r.valid) {
        const QString message = DecodeInputMessage(r.digits);
        if (out.json())
            out.object({{QStringLiteral("input"), typed},
                        {QStringLiteral("valid"), false},
                        {QStringLiteral("message"), message}});
        else
            out.line(message);
        return NotFound;
    }
    if (out.json()) {
        WriteDecodedJson(out, r);
    } else {
        out.line(TypeCaption + u' ' + TypeName(r.type));
        // What a UPC-E stands for, or why eight digits are neither code.
        if (!r.note.isEmpty())
            out.line(r.note);
        const std::array<QString, 4> values{r.country, r.maker, r.product, r.verdict};
        for (size_t k = 0; k < values.size(); ++k)
            out.line(ResultCaptions[k] + u' ' + values[k]);
    }
    if (!bmpPath.isEmpty()) {
        // As the decoding page draws it, with the mark when made under licence.
        const QString failure = writePicture(DrawingOf(r), bmpPath);
        if (!failure.isEmpty()) {
            out.flush();
            Complain(failure);
            return Usage;
        }
    }
    return r.genuine ? Found : NotFound;
}

Status make(const QStringList& fields, BarcodeType type, const QString& bmpPath, Output& out,
            const PictureWriter& writePicture) {
    const QString& rangeName = fields[0];
    const QString& prefix = fields[1];
    const PrefixIndex& table = PrefixTable(type);
    const QStringList& rows = table.rows();
    // Typed as people type it: with a Cyrillic К for the Latin K, without the star, in any case.
    const int row = RangeNamed(table, rangeName);
    if (row < 0)
        return UsageError(QStringLiteral("Диапазон «%1» не найден.").arg(rangeName));
    const QStringList prefixes = RangePrefixes(table, row);
    if (!prefixes.contains(prefix))
        return UsageError(
            QStringLiteral("Префикс «%1» не входит в диапазон «%2»; в нём: %3.")
                .arg(prefix, RowName(rows[row]), prefixes.join(QStringLiteral(", "))));

    const ComposeResult composed = Compose(type, prefix, fields[2], fields[3]);
    if (!composed.ok())
        return UsageError(ComposeInputMessage(composed.error, composed.length));

    if (out.json())
        out.object({{QStringLiteral("valid"), true},
                    {QStringLiteral("code"), composed.code},
                    {QStringLiteral("type"), TypeName(type)},
                    {QStringLiteral("range"), RowName(rows[row])},
                    {QStringLiteral("prefix"), prefix}});
    else
        out.line(composed.code);
    if (!bmpPath.isEmpty()) {
        // The generation page draws the code alone, without a mark.
        const QString failure = writePicture({type, composed.code, false}, bmpPath);
        if (!failure.isEmpty()) {
            out.flush();
            Complain(failure);
            return Usage;
        }
    }
    return Found;
}

Status ranges(BarcodeType type, Output& out) {
    const PrefixIndex& table = PrefixTable(type);
    for (int row : RangeOrder(table)) {
        const QString name = RowName(table.rows()[row]);
        const QStringList prefixes = RangePrefixes(table, row);
        if (out.json())
            out.object({{QStringLiteral("range"), name},
                        {QStringLiteral("prefixes"), QJsonArray::fromStringList(prefixes)}});
        else
            out.line(name + u'\t' + prefixes.join(u' '));
    }
    return Found;
}

// One result line per picture file: its name, then what --check gives for a code line.
Status readPictures(const QByteArrayList& names, bool licence, Output& out,
                    const PictureReader& readPicture) {
    const QString fileKey = QStringLiteral("file");
    Status status = Found;
    for (const QByteArray& name : names) {
        // JSON escapes the name itself; a text line shows it escaped.
        const QString path = out.json() ? QFile::decodeName(name) : ShownName(name);
        const PictureReading reading = readPicture(name);
        if (!reading.failure.isEmpty()) {
            // As other tools do: said on standard error, and on to the next file.
            out.flush();
            Complain(QStringLiteral("не удаётся открыть «%1»: %2")
                         .arg(ShownName(name), reading.failure));
            status = Usage;
            continue;
        }
        if (!reading.problem.isEmpty()) {
            // Read, but nothing could be looked at: said why, as the window says it.
            out.flush();
            Complain(QStringLiteral("«%1»: %2").arg(ShownName(name), reading.problem));
            status = Usage;
            continue;
        }
        if (reading.dataCode) {
            // A 2-D code or a Code 128: explained as --marking explains a code.
            const MarkReading r = ReadMark(reading.dataCode->text, QDate::currentDate(),
                                           DataCodeFormatName(reading.dataCode->format));
            status = worse(status, WriteMarkReading(r, reading.dataCode->text, out, &path));
            continue;
        }
        if (!reading.type) {
            if (out.json())
                out.object({{fileKey, path},
                            {QStringLiteral("valid"), false},
                            {QStringLiteral("message"), NoCodeOnPicture}});
            else
                out.line(path + u'\t' + NoCodeOnPicture);
            status = worse(status, NotFound);
            continue;
        }
        const DecodeResult r = Decode(*reading.type, reading.digits, licence);
        if (out.json())
            WriteDecodedJson(out, r, std::nullopt, &path);
        else
            out.line(path + u'\t' + DecodedLine(r));
        if (!r.genuine)
            status = worse(status, NotFound);
    }
    return status;
}

} // namespace

const QString NoCodeOnPicture =
    QStringLiteral("На картинке не найден штрих-код EAN-13, EAN-8, UPC-12 или UPC-E.");

Status RunBarcode(const Arguments& args, Output& out, const PictureWriter& writePicture,
                  const PictureReader& readPicture) {
    if (args.has(MarkingOption)) {
        // A code of GS1 data stands alone: no type, licence, picture or other task goes with it.
        for (const QString& other : {TypeOption, LicenceOption, BmpOption, CheckOption, MakeOption,
                                     RangesOption, PictureOption, QuietOption, CsvOption}) {
            if (args.has(other))
                return UsageError(QStringLiteral("«--marking» не сочетается с «--%1»").arg(other));
        }
        if (!args.positionals.isEmpty())
            return UsageError(QStringLiteral("лишний аргумент «%1»: код маркировки — значение "
                                             "«--marking»")
                                  .arg(args.positionals[0]));
        return RunMarking(args.value(MarkingOption), out);
    }
    // No --type: judged by the code's length, composed and listed as EAN-13.
    const std::optional<BarcodeType> type =
        args.has(TypeOption) ? TypeNamed(args.value(TypeOption)) : std::nullopt;
    if (args.has(TypeOption) && !type)
        return UsageError(QStringLiteral("неизвестный тип штрих-кода «%1»: допустимы EAN-13, "
                                         "EAN-8, UPC-12 и UPC-E")
                              .arg(args.value(TypeOption)));
    const bool check = args.has(CheckOption);
    const bool compose = args.has(MakeOption);
    const bool list = args.has(RangesOption);
    const bool pictures = args.has(PictureOption);
    if (int(check) + int(compose) + int(list) + int(pictures) > 1)
        return UsageError(QStringLiteral("«--check», «--make», «--ranges» и «--picture» не "
                                         "сочетаются друг с другом"));
    if (pictures && args.has(TypeOption))
        return UsageError(QStringLiteral("«--picture» берёт тип кода с картинки, «--type» с ним "
                                         "не сочетается"));
    const bool quiet = args.has(QuietOption);
    const bool csv = args.has(CsvOption);
    if ((quiet || csv) && !check)
        return UsageError(QStringLiteral("«--quiet» и «--csv» относятся только к «--check»"));
    if (csv && out.json())
        return UsageError(QStringLiteral("«--csv» и «--json» не сочетаются друг с другом"));
    const bool licence = args.has(LicenceOption);
    if (licence && (compose || list))
        return UsageError(QStringLiteral("«--licence» относится только к расшифровке кода"));
    const QString bmpPath = args.value(BmpOption);
    if (args.has(BmpOption) && (check || list || pictures))
        return UsageError(QStringLiteral("«--bmp» сохраняет рисунок одного кода: расшифрованного "
                                         "или составленного"));
    if (args.has(BmpOption) && bmpPath.isEmpty())
        return UsageError(QStringLiteral("параметру «--bmp» нужно имя файла"));

    if (pictures) {
        if (args.positionals.isEmpty())
            return UsageError(QStringLiteral("«--picture» ждёт хотя бы один файл"));
        return readPictures(args.positionalBytes, licence, out, readPicture);
    }
    const qsizetype wanted = compose ? 4 : (check || list) ? 0 : 1;
    if (args.positionals.size() > wanted)
        return UsageError(QStringLiteral("лишний аргумент «%1»").arg(args.positionals[wanted]));
    if (args.positionals.size() < wanted)
        return UsageError(compose ? QStringLiteral("«--make» ждёт четыре аргумента: ДИАПАЗОН "
                                                   "ПРЕФИКС ПРОИЗВОДИТЕЛЬ ТОВАР")
                                  : QStringLiteral("не указан код"));

    if ((compose || list) && (type == BarcodeType::Upc12 || type == BarcodeType::UpcE))
        return UsageError(QStringLiteral("для %1 коды не составляются").arg(TypeName(*type)));
    if (compose)
        return make(args.positionals, type.value_or(BarcodeType::Ean13), bmpPath, out,
                    writePicture);
    if (list)
        return ranges(type.value_or(BarcodeType::Ean13), out);
    if (check)
        return CheckCodes(args.valueBytes.value(CheckOption), type, licence, out, {quiet, csv});
    return decodeOne(args.positionals[0], type, licence, bmpPath, out, writePicture);
}

} // namespace query
