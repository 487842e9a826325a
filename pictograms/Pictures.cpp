#include "pictograms/Pictures.h"

#include "pictograms/Catalogue.h"

namespace pictograms {

QString PicturePath(int r) {
    static const QList<Pictogram> rows = catalogue();
    return QStringLiteral(":/pictograms/") + rows.at(r - 1).picture;
}

} // namespace pictograms
