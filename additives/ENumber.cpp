#include "additives/ENumber.h"

namespace additives {

std::optional<CodeValue> ParseENumber(const QString& text) {
    const QString s = text.trimmed().toUpper();
    qint64 number = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            continue;
        const int digit = c.unicode() - u'0';
        if (number > (MaxCodeNumber - digit) / 10)
            return std::nullopt;
        number = number * 10 + digit;
    }
    int letter = 0;
    if (!s.isEmpty()) {
        const QChar last = s.back();
        if (last >= u'A' && last <= u'H')
            letter = last.unicode() - u'A' + 1;
    }
    return CodeValue::of(number, letter);
}

} // namespace additives
