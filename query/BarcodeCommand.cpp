#include "barcodes/CheckDigits.h"
#include "barcodes/Compose.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"
#include "query/BarcodeCheck.h"
#include "query/Commands.h"

#include <QJsonArray>
#include <QJsonObject>

namespace query {
namespace {

using namespace barcodes;

const QString TypeOption = QStringLiteral("type");
const QString LicenceOption = QStringLiteral("licence");
const QString BmpOption = QStringLiteral("bmp");
const QString CheckOption = QStringLiteral("check");
const QString MakeOption = QStringLiteral("make");
const QString RangesOption = QStringLiteral("ranges");

// The type named by --type (any case), NoType when the option is absent; false when it
// names no type.
bool typeOption(const Arguments& args, int& type) {
    type = NoType;
    if (!args.has(TypeOption))
        return true;
    for (int t : {Ean13, Ean8, Upc12}) {
        if (QString::compare(args.value(TypeOption), TypeName(t), Qt::CaseInsensitive) == 0) {
            type = t;
            return true;
        }
    }
    return false;
}

Status decodeOne(const QString& typed, int typeChosen, bool licence, const QString& bmpPath,
                 Output& out, const PictureWriter& writePicture) {
    const int type =
        typeChosen != NoType ? typeChosen : TypeForLength(core::trimBlanks(typed).size());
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
        out.object(DecodedObject(r, type));
    } else {
        out.line(QStringLiteral("Тип штрих-кода: ") + TypeName(type));
        out.line(QStringLiteral("Страна-производитель: ") + r.country);
        out.line(QStringLiteral("Код компании-производителя: ") + r.maker);
        out.line(QStringLiteral("Код товара: ") + r.product);
        out.line(QStringLiteral("Подлинность кода: ") + r.verdict);
    }
    if (!bmpPath.isEmpty()) {
        // The decoding page draws the code followed by its mark: a blank, or ">".
        const QString failure =
            writePicture(r.code + (licence ? u'>' : u' '), TypeName(type), bmpPath);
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

Status make(const QStringList& fields, int type, const QString& bmpPath, Output& out,
            const PictureWriter& writePicture) {
    const QString& rangeName = fields[0];
    const QString& prefix = fields[1];
    const QStringList baza = Baza(type);
    int row = -1;
    for (int r = 0; r < baza.size(); ++r) {
        if (QString::compare(RowName(baza[r]), rangeName.trimmed(), Qt::CaseInsensitive) == 0) {
            row = r;
            break;
        }
    }
    if (row < 0)
        return notFound(QStringLiteral("Диапазон «%1» не найден.").arg(rangeName), out);
    const QStringList prefixes = RangePrefixes(baza, row);
    if (!prefixes.contains(prefix))
        return notFound(QStringLiteral("Префикс «%1» не входит в диапазон «%2»; в нём: %3.")
                            .arg(prefix, RowName(baza[row]), prefixes.join(QStringLiteral(", "))),
                        out);

    const ComposeResult composed = Compose(type, prefix, fields[2], fields[3]);
    if (!composed.ok())
        return notFound(ComposeInputMessage(composed.error, composed.length), out);

    if (out.json())
        out.object({{QStringLiteral("valid"), true},
                    {QStringLiteral("code"), composed.code},
                    {QStringLiteral("type"), TypeName(type)},
                    {QStringLiteral("range"), RowName(baza[row])},
                    {QStringLiteral("prefix"), prefix}});
    else
        out.line(composed.code);
    if (!bmpPath.isEmpty()) {
        // The generation page draws the code alone, without a mark.
        const QString failure = writePicture(composed.code, TypeName(type), bmpPath);
        if (!failure.isEmpty()) {
            out.flush();
            Complain(failure);
            return Usage;
        }
    }
    return Found;
}

Status ranges(int type, Output& out) {
    const QStringList baza = Baza(type);
    for (const QString& entry : RangeEntries(baza)) {
        const int row = RangeRow(entry);
        const QString name = RowName(baza[row]);
        const QStringList prefixes = RangePrefixes(baza, row);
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
    int type = NoType;
    if (!typeOption(args, type))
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

    if ((compose || list) && type == Upc12)
        return UsageError(QStringLiteral("для UPC-12 коды не составляются"));
    if (compose)
        return make(args.positionals, type == NoType ? Ean13 : type, bmpPath, out, writePicture);
    if (list)
        return ranges(type == NoType ? Ean13 : type, out);
    if (check)
        return CheckCodes(args.value(CheckOption), type, licence, out);
    return decodeOne(args.positionals[0], type, licence, bmpPath, out, writePicture);
}

} // namespace query
