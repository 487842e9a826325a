#include "additives/CategoriesPage.h"

#include "additives/Categories.h"
#include "additives/CategoryListModel.h"
#include "additives/Logging.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>

namespace additives {

CategoriesPage::CategoriesPage(QWidget* parent) : QWidget(parent) {}

void CategoriesPage::build() {
    m_caption = placeWrappingLabel(this, QStringLiteral("Label6"),
                                   QStringLiteral("Выберите тип добавки:"), 75, 0, 1860, 315);

    m_list = placeControl<QListView>(this, QStringLiteral("List1"), 60, 300, 3690, 4740);
    m_model = new CategoryListModel(m_list);
    m_list->setModel(m_model);
    m_caption->setBuddy(m_list);
    m_list->setAccessibleName(m_caption->text());
    // Long names are cut at the edge, as ever: no sideways scrolling, no ellipsis.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideNone);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CategoriesPage::showCategory);

    m_text = placeControl<QPlainTextEdit>(this, QStringLiteral("Text1"), 3855, 300, 2970, 4740);
    m_text->setReadOnly(true);
    m_text->setAccessibleName(QStringLiteral("Коды добавок категории"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFieldColor(m_text, syscolor::ButtonFace);

    fill();
}

void CategoriesPage::fill() {
    m_model->setCategories(CategoriesByName());
}

void CategoriesPage::showCategory() {
    const QModelIndexList chosen = m_list->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;
    const QString text = categoryText(chosen.front().data(Qt::UserRole).toInt());
    if (text.isEmpty())
        qCWarning(lcAdditives, "No text for the category \"%s\"",
                  qUtf8Printable(chosen.front().data().toString()));
    m_text->setPlainText(text);
}

} // namespace additives
