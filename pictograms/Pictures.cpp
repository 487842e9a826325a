#include "pictograms/Pictures.h"

#include "pictograms/Catalogue.h"

namespace pictograms {

QString PicturePath(int r) {
    static const QList<Pictogram> rows = catalogue();
    return PicturePath(rows.at(r - 1));
}

QString PicturePath(const Pictogram& pictogram) {
    return QStringLiteral(":/pictograms/") + pictogram.picture;
}

} // namespace pictograms
