#include "additives/CodeValue.h"

namespace additives {

QString Dec2Letter(int index) {
    if (index < 1 || index > 8)
        return {};
    return QString(QChar(u'a' + index - 1));
}

QString NormalName(CodeValue v) {
    return QLatin1Char('E') + QString::number(v.number()) + Dec2Letter(v.letter());
}

} // namespace additives
