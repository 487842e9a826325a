#pragma once

#include "phonecodes/CodeTable.h"

#include <QAbstractTableModel>
#include <QPixmap>

namespace phonecodes {

// One telephone list as the list view shows it: column 0 holds the row picture, columns 1..n
// the fields of the table. The rows are built once per loading; sorting only reorders them.
class CodeListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString title;
        Qt::Alignment alignment;
    };

    // columns: the field columns, in field order. The list starts sorted by column 1.
    explicit CodeListModel(QList<Column> columns, QObject* parent = nullptr);

    // Replaces all rows and sorts them by the current sort column.
    void setTable(CodeTable table);
    const CodeTable& table() const { return m_table; }

    // The view column whose header carries the sort marker.
    int sortColumn() const { return m_sortColumn; }
    // Re-sorts by a field column; the selection follows its rows. Column 0 is ignored.
    void sortByColumn(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<Column> m_columns;
    CodeTable m_table;
    int m_sortColumn = 1;
    QPixmap m_rowPicture;
    QPixmap m_sortMark;
};

} // namespace phonecodes
