#include "pictograms/Pictures.h"

namespace pictograms {

QString PicturePath(int r) {
    return QStringLiteral(":/pictograms/%1.svg").arg(r, 2, 10, QLatin1Char('0'));
}

} // namespace pictograms
