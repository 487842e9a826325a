#include "additives/Ingredients.h"
#include "query/Commands.h"
#include "query/Input.h"

#include <QFile>
#include <QStringDecoder>

namespace query {
namespace {

using namespace additives;

const QString PictureOption = QStringLiteral("picture");

// UTF-8 when the bytes are UTF-8 (a byte-order mark is dropped); otherwise Windows-1251, in
// which older Russian text files are written.
QString decodedText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.isValid() ? QString(cp1251.decode(bytes)) : text;
}

// The file's bytes, or for "-" standard input's; nothing, with the reason told, when they
// cannot be read.
std::optional<QByteArray> readInput(const QString& path) {
    QFile file;
    const bool standardInput = path == u"-";
    if (!OpenInput(file, path,
                   standardInput ? QIODevice::ReadOnly | QIODevice::Unbuffered
                                 : QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Complain(QStringLiteral("ошибка чтения %1: %2").arg(InputName(path), file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

Status list(const QString& text, Output& out) {
    const std::vector<FoundAdditive> found = AnalyseIngredients(text);
    for (const FoundAdditive& additive : found) {
        if (out.json())
            out.object({{QStringLiteral("code"), additive.codeName()},
                        {QStringLiteral("name"), additive.name},
                        {QStringLiteral("group"), additive.group},
                        {QStringLiteral("danger"), additive.danger},
                        {QStringLiteral("banned"), additive.banned},
                        {QStringLiteral("as_written"), additive.asWritten}});
        else
            out.line(
                QStringList{additive.codeName(), additive.name, additive.group, additive.danger}
                    .join(u'\t'));
    }
    return found.empty() ? NotFound : Found;
}

} // namespace

const QString NoTextOnPicture = QStringLiteral("На картинке не найден текст.");

Status RunIngredients(const Arguments& args, Output& out, const TextReader& readText) {
    if (args.positionals.size() > 1)
        return UsageError(QStringLiteral("лишний аргумент «%1»").arg(args.positionals[1]));
    if (args.has(PictureOption)) {
        if (args.positionals.isEmpty())
            return UsageError(QStringLiteral("«--picture» ждёт файл картинки"));
        const TextReading reading = readText(args.positionals[0]);
        if (!reading.failure.isEmpty()) {
            Complain(QStringLiteral("не удаётся открыть «%1»: %2")
                         .arg(args.positionals[0], reading.failure));
            return Usage;
        }
        if (reading.text.trimmed().isEmpty()) {
            Complain(NoTextOnPicture);
            return NotFound;
        }
        return list(reading.text, out);
    }
    const std::optional<QByteArray> bytes =
        readInput(args.positionals.isEmpty() ? QStringLiteral("-") : args.positionals[0]);
    if (!bytes)
        return Usage;
    return list(decodedText(*bytes), out);
}

} // namespace query
