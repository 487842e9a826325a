#include "additives/CodeValue.h"

namespace additives {

QString LetterOf(int index) {
    if (index < 1 || index > 8)
        return {};
    return QString(QChar(u'a' + index - 1));
}

QString CanonicalName(CodeValue v) {
    return QLatin1Char('E') + QString::number(v.number()) + LetterOf(v.letter());
}

} // namespace additives
