#include "additives/Lookup.h"

#include "additives/AdditiveTable.h"
#include "additives/Description.h"
#include "additives/ENumber.h"

#include <optional>

namespace additives {

namespace {

const QString NoInfo = QStringLiteral("Нет сведений");

QString orNoInfo(const QString& text) {
    return text.isEmpty() ? NoInfo : text;
}

} // namespace

LookupResult Lookup(const QString& typed) {
    LookupResult r;
    if (typed.trimmed().isEmpty()) {
        r.error = LookupError::NothingEntered;
        return r;
    }
    // No value at all means more digits than any code has: certainly not in the base.
    const std::optional<CodeValue> value = ParseENumber(typed);
    if (value && *value < CodeValue::of(1)) {
        r.error = LookupError::CannotProcess;
        return r;
    }
    const Description description = value ? Describe(*value) : Description{};
    if (description.group.isEmpty()) {
        r.error = LookupError::NotFound;
        return r;
    }

    const QString subKinds = findSubKinds(*value);
    r.texts = {
        CanonicalName(*value),         description.group,
        orNoInfo(description.purpose), orNoInfo(description.action),
        orNoInfo(description.danger),  subKinds.isEmpty() ? QStringLiteral("Нет") : subKinds};
    r.safe = description.danger == QStringLiteral("Безопасен");
    r.restricted = description.restricted;
    r.facts = FactsOf(*value);
    return r;
}

LookupMessage LookupErrorMessage(LookupError error, const QString& typed) {
    const QString inputError = QStringLiteral("Ошибка ввода");
    switch (error) {
    case LookupError::None:
        break;
    case LookupError::NothingEntered:
        return {QStringLiteral("Ничего не введено!\r\nВведите или выберите код пищевой добавки."),
                inputError, false};
    case LookupError::CannotProcess:
        return {QStringLiteral("Строка '") + typed + QStringLiteral("' не может быть обработана!"),
                inputError, true};
    case LookupError::NotFound:
        return {QStringLiteral("Пищевая добавка с кодом '") + typed +
                    QStringLiteral("' не найдена в базе программы!"),
                QStringLiteral("Результат"), false};
    }
    return {};
}

QStringList CodeList() {
    QStringList codes;
    for (const QString& entry : scanEntries())
        codes.append(WithoutFlags(entry));
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

} // namespace additives
