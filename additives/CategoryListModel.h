#pragma once

#include "additives/Categories.h"

#include <QAbstractListModel>
#include <vector>

namespace additives {

// The categories as their list shows them: a row each, in the order given, the name shown and
// heard; the category number, which selects its text, in Qt::UserRole.
class CategoryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CategoryListModel(QObject* parent = nullptr);

    // Replaces every row.
    void setCategories(std::vector<Category> categories);
    const std::vector<Category>& categories() const { return m_categories; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Category> m_categories;
};

} // namespace additives
