#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QPlainTextEdit;

namespace additives {

class CategoryListModel;

// The second page of the additive section, "Список по категориям": the categories by name;
// the chosen one's codes or description beside them.
class CategoriesPage : public QWidget {
    Q_OBJECT
public:
    // An empty page: build() makes its controls and fills the list.
    explicit CategoriesPage(QWidget* parent);

    void build();
    bool isBuilt() const { return m_list != nullptr; }
    // Fills the list anew, none chosen.
    void fill();

private:
    void showCategory();

    QLabel* m_caption = nullptr;
    QListView* m_list = nullptr;
    CategoryListModel* m_model = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace additives
