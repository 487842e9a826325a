#include "phonecodes/CodeListModel.h"

#include "phonecodes/PhonePictures.h"

namespace phonecodes {

CodeListModel::CodeListModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_rowPicture(HandsetPicture()),
      m_sortMark(SortMarkPicture()) {}

void CodeListModel::setTable(CodeTable table) {
    beginResetModel();
    m_table = std::move(table);
    m_table.sortBy(m_sortColumn - 1);
    endResetModel();
}

void CodeListModel::sortByColumn(int column) {
    if (column < 1 || column > int(m_columns.size()))
        return;
    m_sortColumn = column;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (m_table.rowCount() == 0)
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<int> tableRows;
    tableRows.reserve(before.size());
    for (const QModelIndex& i : before)
        tableRows.append(m_table.tableRow(i.row()));
    m_table.sortBy(column - 1);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype k = 0; k < before.size(); ++k)
        after.append(index(m_table.displayRow(tableRows[k]), before[k].column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CodeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.rowCount();
}

int CodeListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant CodeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_table.rowCount())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column >= 1)
            return m_table.text(index.row(), column - 1).toString();
        break;
    case Qt::DecorationRole:
        if (column == 0)
            return m_rowPicture;
        break;
    case Qt::TextAlignmentRole:
        if (column >= 1)
            return QVariant::fromValue(m_columns[column - 1].alignment | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return {};
}

QVariant CodeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return section == 0 ? QString() : m_columns[section - 1].title;
    case Qt::DecorationRole:
        if (section == m_sortColumn)
            return m_sortMark;
        break;
    case Qt::TextAlignmentRole:
        if (section >= 1)
            return QVariant::fromValue(m_columns[section - 1].alignment | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return {};
}

Qt::ItemFlags CodeListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace phonecodes
