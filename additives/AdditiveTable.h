#pragma once

#include "additives/CodeValue.h"

#include <QStringList>

namespace additives {

// The entries of the additive table in table order, upper case, flags kept: "E100N", "E160B$",
// "E1000".
QStringList scanEntries();

// The text without the flag characters "!", "N", "@", "#", "$" and "?".
QString WithoutFlags(const QString& text);

// Danger words of the code without a letter: one word per flag of its table entry, joined by
// ", "; empty when the number has no entry or the entry has no flag.
QString DangerWords(qint64 number);

// Whether the code's canonical name stands in the restricted list (a bare number meaning "E"
// and it).
bool isRestricted(CodeValue v);

// Whether the code is one of the additive table's entries (E160b among them).
bool hasTableEntry(CodeValue v);

// Sub-kinds of the code: its bare code when it has a letter, then every other lettered code
// of its number known to either table, as canonical names joined by ", ". A code the additive
// table lacks also takes the lettered codes of the current list.
QString findSubKinds(CodeValue v);

} // namespace additives
