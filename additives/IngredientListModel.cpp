#include "additives/IngredientListModel.h"

#include "controls/Colors.h"

#include <QBrush>
#include <QFont>

namespace additives {

IngredientListModel::IngredientListModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

void IngredientListModel::setAdditives(std::vector<FoundAdditive> found) {
    beginResetModel();
    m_found = std::move(found);
    endResetModel();
}

int IngredientListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_found.size());
}

int IngredientListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant IngredientListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= m_found.size() ||
        index.column() >= m_columns.size())
        return {};
    const FoundAdditive& additive = m_found[size_t(index.row())];
    const Column& column = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return column.text(additive);
    case Qt::ToolTipRole: {
        // Every cell's whole text, however narrow its column.
        const QString text = column.text(additive);
        if (column.tellsMention && additive.asWritten != text)
            return text + QStringLiteral(" («") + additive.asWritten + QStringLiteral("»)");
        return text;
    }
    case Qt::ForegroundRole:
        if (additive.banned || additive.dangerous)
            return QBrush(toQColor(colors::DarkRed));
        if (column.emphasis == Emphasis::BlueWhenSafe && additive.known &&
            additive.danger == QStringLiteral("Безопасен"))
            return QBrush(toQColor(colors::DarkBlue));
        break;
    case Qt::FontRole:
        if (column.emphasis == Emphasis::BoldWhenBanned && additive.banned) {
            // Bold alone: the rest of the font is the list's own.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant IngredientListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags IngredientListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace additives
