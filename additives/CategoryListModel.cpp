#include "additives/CategoryListModel.h"

namespace additives {

CategoryListModel::CategoryListModel(QObject* parent) : QAbstractListModel(parent) {}

void CategoryListModel::setCategories(std::vector<Category> categories) {
    beginResetModel();
    m_categories = std::move(categories);
    endResetModel();
}

int CategoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= m_categories.size())
        return {};
    const Category& category = m_categories[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return categoryName(category);
    case Qt::UserRole:
        return category.number;
    default:
        return {};
    }
}

Qt::ItemFlags CategoryListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace additives
