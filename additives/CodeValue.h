#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>

namespace additives {

// An additive code held exactly: number * 10 + letter index (0 none, 1 to 8 for a to h).
// Comparing tenths puts E199a (1991) above E199 and keeps E160b equal to 160.2.
struct CodeValue {
    qint64 tenths = 0;

    static constexpr CodeValue of(qint64 number, int letter = 0) {
        return CodeValue{number * 10 + letter};
    }
    constexpr qint64 number() const { return tenths / 10; }
    constexpr int letter() const { return int(tenths % 10); }
    constexpr bool hasLetter() const { return letter() != 0; }

    constexpr auto operator<=>(const CodeValue&) const = default;
};

// Inclusive range test on whole numbers: 160 <= E160b <= 199, while E199a > 199.
constexpr bool inRange(CodeValue v, qint64 low, qint64 high) {
    return v >= CodeValue::of(low) && v <= CodeValue::of(high);
}

// 1 to 8 give "a" to "h", anything else the empty text.
QString LetterOf(int index);

// "E", the number, the lower-case letter: "E160b", "E100".
QString CanonicalName(CodeValue v);

} // namespace additives
