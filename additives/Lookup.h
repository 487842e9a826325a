#pragma once

#include "additives/Facts.h"

#include <QString>
#include <QStringList>
#include <array>

// Decoding one typed E-code into what the first tab shows, without a window.
namespace additives {

// Why a typed text gave no result; each has its own message.
enum class LookupError { None, NothingEntered, CannotProcess, NotFound };

// The six result texts in the order of their rows.
enum LookupField { NameField, GroupField, PurposeField, ActionField, DangerField, SubKindsField };

// The caption of each result row, by LookupField.
inline const std::array<QString, 6> FieldCaptions{
    QStringLiteral("Пищевая добавка:"), QStringLiteral("Группа:"),    QStringLiteral("Назначение:"),
    QStringLiteral("Действие:"),        QStringLiteral("Опасность:"), QStringLiteral("Подвиды:")};

struct LookupResult {
    LookupError error = LookupError::None;
    std::array<QString, 6> texts; // by LookupField; all empty on error
    bool safe = false; // the danger text is "Безопасен": shown dark blue, else dark red
    bool restricted = false; // not permitted in the EAEU today: RestrictedWarning
    AdditiveFacts facts;     // name, function and permits from the current list
    bool ok() const { return error == LookupError::None; }
};

// Looks up a typed code ("e160b", "E 160 B", "160b").
[[nodiscard]] LookupResult Lookup(const QString& typed);

struct LookupMessage {
    QString text;
    QString title;
    bool critical = false; // a critical-stop icon, else an exclamation mark
};

// The message of a failed lookup, quoting the text as typed; empty for LookupError::None.
LookupMessage LookupErrorMessage(LookupError error, const QString& typed);

inline const QString RestrictedWarning =
    QStringLiteral("Запрещен или не разрешен в России / Украине");

// The code list: every entry of the additive table without its flags, upper case, sorted,
// each once ("E100", "E1000", "E101", ...).
QStringList CodeList();

} // namespace additives
