#include "query/FileNames.h"

#include <QFile>

namespace query {

QString ShownName(const QString& decoded) {
    static constexpr char Hex[] = "0123456789abcdef";
    QString shown;
    shown.reserve(decoded.size());
    for (const QChar c : decoded) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            shown += QLatin1String("\\\\");
            continue;
        case u'\a':
            shown += QLatin1String("\\a");
            continue;
        case u'\b':
            shown += QLatin1String("\\b");
            continue;
        case u'\t':
            shown += QLatin1String("\\t");
            continue;
        case u'\n':
            shown += QLatin1String("\\n");
            continue;
        case u'\v':
            shown += QLatin1String("\\v");
            continue;
        case u'\f':
            shown += QLatin1String("\\f");
            continue;
        case u'\r':
            shown += QLatin1String("\\r");
            continue;
        default:
            break;
        }
        // C0, DEL and the C1 controls, which terminals take as commands.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            shown += QLatin1String("\\x");
            shown += QLatin1Char(Hex[u >> 4]);
            shown += QLatin1Char(Hex[u & 0xF]);
            continue;
        }
        shown += c;
    }
    return shown;
}

QString ShownName(const QByteArray& name) {
    return ShownName(QFile::decodeName(name));
}

} // namespace query
