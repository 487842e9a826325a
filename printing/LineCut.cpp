#include "printing/LineCut.h"

#include "printing/PrintInfo.h"

namespace printing {

std::pair<QString, QString> cutAt(const QString& text, short width) {
    qsizetype p = GetWrapPos(text, width);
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

} // namespace printing
