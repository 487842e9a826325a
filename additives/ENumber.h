#pragma once

#include "additives/CodeValue.h"

#include <QString>
#include <optional>

namespace additives {

// The largest number a typed code may carry; longer digit strings are no code value.
inline constexpr qint64 MaxCodeNumber = 922'337'203'685'477;

// Reads a typed code: its ASCII digits make the number, its last character (Latin A to H,
// any case) the letter. "E 160 b" is E160b, "E16b0" is 160, "abc" is 0.3. Gives nothing
// when the digits make a number above MaxCodeNumber.
std::optional<CodeValue> ParseENumber(const QString& text);

} // namespace additives
