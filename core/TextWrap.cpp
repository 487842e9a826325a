#include "core/TextWrap.h"

#include <algorithm>

namespace core {

short wrapPosition(const QString& text, short n) {
    const qsizetype limit = std::min<qsizetype>(text.size(), n);
    for (qsizetype i = limit; i > 0; --i)
        if (text.at(i - 1) == QLatin1Char(' '))
            return short(i);
    return 0;
}

std::pair<QString, QString> cutAt(const QString& text, short width) {
    qsizetype p = wrapPosition(text, width);
    if (p == 0)
        p = width;
    return {text.left(p), text.mid(p)};
}

QStringList cutLines(const QString& text, short width, short longest) {
    QStringList lines;
    QString rest = text;
    while (rest.size() > longest) {
        auto [line, after] = cutAt(rest, width);
        lines.append(line);
        rest = after;
    }
    lines.append(rest);
    return lines;
}

} // namespace core
