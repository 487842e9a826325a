#include "additives/Ingredients.h"
#include "core/TextDecoding.h"
#include "query/Commands.h"
#include "query/FileNames.h"
#include "query/TextInput.h"

namespace query {
namespace {

using namespace additives;

const QString PictureOption = QStringLiteral("picture");

Status list(const QString& text, Output& out) {
    const std::vector<FoundAdditive> found = AnalyseIngredients(text);
    for (const FoundAdditive& additive : found) {
        if (out.json()) {
            QJsonObject object{{QStringLiteral("code"), additive.codeName()},
                               {QStringLiteral("group"), additive.group},
                               {QStringLiteral("danger"), additive.danger},
                               {QStringLiteral("banned"), additive.banned},
                               {QStringLiteral("as_written"), additive.asWritten}};
            AddFacts(&object, additive.name, additive.function, additive.eaeu, additive.eu);
            out.object(object);
        } else {
            out.line(
                QStringList{additive.codeName(), additive.name, additive.function, additive.danger}
                    .join(u'\t'));
        }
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
        const TextReading reading = readText(args.positionalBytes[0]);
        if (!reading.failure.isEmpty()) {
            Complain(QStringLiteral("не удаётся открыть «%1»: %2")
                         .arg(ShownName(args.positionalBytes[0]), reading.failure));
            return Usage;
        }
        if (!reading.problem.isEmpty()) {
            Complain(QStringLiteral("«%1»: %2")
                         .arg(ShownName(args.positionalBytes[0]), reading.problem));
            return Usage;
        }
        if (reading.text.trimmed().isEmpty()) {
            Complain(NoTextOnPicture);
            return NotFound;
        }
        return list(reading.text, out);
    }
    const std::optional<QByteArray> bytes =
        ReadTextInput(args.positionalBytes.isEmpty() ? QByteArray("-") : args.positionalBytes[0]);
    if (!bytes)
        return Usage;
    return list(core::DecodedText(*bytes), out);
}

} // namespace query
