#include "pictograms/PictureStripModel.h"

#include "pictograms/Pictures.h"

namespace pictograms {

PictureStripModel::PictureStripModel(QObject* parent) : QAbstractListModel(parent) {}

void PictureStripModel::setCatalogue(const QList<Pictogram>& catalogue) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(catalogue.size());
    for (const Pictogram& pictogram : catalogue)
        // The icon engine draws the SVG at the painter's pixel ratio, when first painted.
        m_rows.append({QIcon(PicturePath(pictogram)), pictogram.title});
    endResetModel();
}

int PictureStripModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PictureStripModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DecorationRole:
        return row.picture;
    case Qt::AccessibleTextRole:
        return row.title;
    default:
        return {};
    }
}

Qt::ItemFlags PictureStripModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace pictograms
