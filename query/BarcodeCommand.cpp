#include "barcodes/BarcodeDrawing.h"
#include "barcodes/BarcodeType.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Compose.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"
#include "query/BarcodeCheck.h"
#include "query/Commands.h"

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

Status decodeOne(const QString& typed, std::optional<BarcodeType> typeChosen, bool licence,
                 const QString& bmpPath, Output& out, const PictureWriter& writePicture) {
    const BarcodeType type =
        typeChosen ? *typeChosen : TypeForLength(core::trimBlanks(typed).size());
    const DecodeResult r = Decode(type, typed, licence);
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
        out.line(TypeCaption + u' ' + TypeName(type));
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

// A message that stands for the result when a range or prefix is not there.
Status notFound(const QString& message, Output& out) {
    if (out.json())
        out.object({{QStringLiteral("valid"), false}, {QStringLiteral("message"), message}});
    else
        out.line(message);
    return NotFound;
}

Status make(const QStringList& fields, BarcodeType type, const QString& bmpPath, Output& out,
            const PictureWriter& writePicture) {
    const QString& rangeName = fields[0];
    const QString& prefix = fields[1];
    const PrefixIndex& table = PrefixTable(type);
    const QStringList& rows = table.rows();
    int row = -1;
    for (int r = 0; r < rows.size(); ++r) {
        if (QString::compare(RowName(rows[r]), rangeName.trimmed(), Qt::CaseInsensitive) == 0) {
            row = r;
            break;
        }
    }
    if (row < 0)
        return notFound(QStringLiteral("Диапазон «%1» не найден.").arg(rangeName), out);
    const QStringList prefixes = RangePrefixes(table, row);
    if (!prefixes.contains(prefix))
        return notFound(QStringLiteral("Префикс «%1» не входит в диапазон «%2»; в нём: %3.")
                            .arg(prefix, RowName(rows[row]), prefixes.join(QStringLiteral(", "))),
                        out);

    const ComposeResult composed = Compose(type, prefix, fields[2], fields[3]);
    if (!composed.ok())
        return notFound(ComposeInputMessage(composed.error, composed.length), out);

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

} // namespace

Status RunBarcode(const Arguments& args, Output& out, const PictureWriter& writePicture) {
    // No --type: judged by the code's length, composed and listed as EAN-13.
    const std::optional<BarcodeType> type =
        args.has(TypeOption) ? TypeNamed(args.value(TypeOption)) : std::nullopt;
    if (args.has(TypeOption) && !type)
        return UsageError(QStringLiteral("неизвестный тип штрих-кода «%1»: допустимы EAN-13, "
                                         "EAN-8 и UPC-12")
                              .arg(args.value(TypeOption)));
    const bool check = args.has(CheckOption);
    const bool compose = args.has(MakeOption);
    const bool list = args.has(RangesOption);
    if (int(check) + int(compose) + int(list) > 1)
        return UsageError(QStringLiteral("«--check», «--make» и «--ranges» не сочетаются друг с "
                                         "другом"));
    const bool licence = args.has(LicenceOption);
    if (licence && (compose || list))
        return UsageError(QStringLiteral("«--licence» относится только к расшифровке кода"));
    const QString bmpPath = args.value(BmpOption);
    if (args.has(BmpOption) && (check || list))
        return UsageError(QStringLiteral("«--bmp» сохраняет рисунок одного кода: расшифрованного "
                                         "или составленного"));
    if (args.has(BmpOption) && bmpPath.isEmpty())
        return UsageError(QStringLiteral("параметру «--bmp» нужно имя файла"));

    const qsizetype wanted = compose ? 4 : (check || list) ? 0 : 1;
    if (args.positionals.size() > wanted)
        return UsageError(QStringLiteral("лишний аргумент «%1»").arg(args.positionals[wanted]));
    if (args.positionals.size() < wanted)
        return UsageError(compose ? QStringLiteral("«--make» ждёт четыре аргумента: ДИАПАЗОН "
                                                   "ПРЕФИКС ПРОИЗВОДИТЕЛЬ ТОВАР")
                                  : QStringLiteral("не указан код"));

    if ((compose || list) && type == BarcodeType::Upc12)
        return UsageError(QStringLiteral("для UPC-12 коды не составляются"));
    if (compose)
        return make(args.positionals, type.value_or(BarcodeType::Ean13), bmpPath, out,
                    writePicture);
    if (list)
        return ranges(type.value_or(BarcodeType::Ean13), out);
    if (check)
        return CheckCodes(args.value(CheckOption), type, licence, out);
    return decodeOne(args.positionals[0], type, licence, bmpPath, out, writePicture);
}

} // namespace query
