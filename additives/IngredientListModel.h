#pragma once

#include "additives/Ingredients.h"

#include <QAbstractTableModel>
#include <QList>
#include <vector>

namespace additives {

// The additives of an ingredient list as the ingredient page's table shows them: a row each,
// in the order of first mention, a column for each field the page gives. Banned and dangerous
// rows are dark red, as the decoding page colours its warnings.
class IngredientListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // How a column's cells stand out besides the row's warning colour.
    enum class Emphasis {
        None,
        BoldWhenBanned, // a banned additive's cell in bold
        BlueWhenSafe,   // a known additive that is safe: dark blue, as the decoding page shows it
    };
    struct Column {
        QString title;
        QString (*text)(const FoundAdditive&);
        int width = 0; // twips on the screen; 0 leaves the view's own
        Emphasis emphasis = Emphasis::None;
        // Its tool tip also gives the first mention as the list writes it, where that differs.
        bool tellsMention = false;
    };

    explicit IngredientListModel(QList<Column> columns, QObject* parent = nullptr);

    // Replaces every row.
    void setAdditives(std::vector<FoundAdditive> found);
    const std::vector<FoundAdditive>& additives() const { return m_found; }
    const QList<Column>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<Column> m_columns;
    std::vector<FoundAdditive> m_found;
};

} // namespace additives
