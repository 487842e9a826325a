#include "additives/PrintLines.h"

#include "printing/PrintInfo.h"

namespace additives {

std::pair<QString, QString> cutAt(const QString& text, short width) {
    qsizetype p = printing::GetWrapPos(text, width);
    if (p == 0)
        p = width;
    return {text.left(p), text.mid(p)};
}

QStringList cutLines(const QString& text, short width) {
    QStringList lines;
    QString rest = text;
    while (rest.size() > width) {
        auto [line, after] = cutAt(rest, width);
        lines.append(line);
        rest = after;
    }
    lines.append(rest);
    return lines;
}

} // namespace additives
