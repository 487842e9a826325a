#pragma once

#include "pictograms/Catalogue.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QList>

namespace pictograms {

// The strip of pictures: one row for each pictogram of the catalogue, however many it holds,
// in row order. A row shows its picture only; assistive tools hear its title.
class PictureStripModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PictureStripModel(QObject* parent = nullptr);

    // Replaces every row, one for each pictogram in the order given.
    void setCatalogue(const QList<Pictogram>& catalogue);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        QIcon picture;
        QString title;
    };
    QList<Row> m_rows;
};

} // namespace pictograms
