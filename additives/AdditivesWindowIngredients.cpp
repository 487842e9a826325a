// The third page reads a product's ingredient list: typed, pasted, or recognised on a photo of
// the label (dropped, pasted with Ctrl+V or opened from the field's context menu). The photo is
// read in the reader process (marquetrix-reader); the window stays usable meanwhile and Escape
// stops the reading.
#include "additives/AdditivesWindow.h"
#include "additives/Logging.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/TabStrip.h"
#include "pictures/PictureDropTarget.h"
#include "pictures/Protocol.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <optional>

using namespace additives;

namespace {

const QString Hint = QStringLiteral("Вставьте или введите состав продукта, перетащите фото "
                                    "этикетки или нажмите Ctrl+V");

enum Column { CodeColumn, NameColumn, FunctionColumn, DangerColumn };

} // namespace

void AdditivesWindow::buildThirdTab(QWidget* page) {
    m_ingredientsEdit =
        placeControl<QPlainTextEdit>(page, QStringLiteral("TextSostav"), 0, 0, 6825, 1785);
    m_ingredientsEdit->setPlaceholderText(Hint);
    m_ingredientsEdit->setAccessibleName(QStringLiteral("Состав продукта"));
    m_ingredientsEdit->setTabChangesFocus(true);
    connect(m_ingredientsEdit, &QPlainTextEdit::textChanged, this,
            &AdditivesWindow::analyseIngredients);

    m_ingredientsSummary =
        placeLabel(page, QStringLiteral("LabelSostav"), IngredientsSummary({}), 0, 1860, 6825, 255);

    m_ingredientsList =
        placeControl<QTreeWidget>(page, QStringLiteral("ListSostav"), 0, 2160, 6825, 2910);
    m_ingredientsList->setAccessibleName(QStringLiteral("Найденные добавки"));
    m_ingredientsList->setHeaderLabels({QStringLiteral("Код"), QStringLiteral("Название"),
                                        QStringLiteral("Назначение"), QStringLiteral("Опасность")});
    m_ingredientsList->setRootIsDecorated(false);
    m_ingredientsList->setUniformRowHeights(true);
    m_ingredientsList->setColumnWidth(CodeColumn, twips::size(900, 0).width());
    m_ingredientsList->setColumnWidth(NameColumn, twips::size(2100, 0).width());
    m_ingredientsList->setColumnWidth(FunctionColumn, twips::size(1900, 0).width());
    m_ingredientsList->setColumnWidth(DangerColumn, twips::size(1800, 0).width());
    // A widened column moves the others to the right, where the scroll bar reaches them.
    m_ingredientsList->header()->setStretchLastSection(false);
    m_ingredientsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_ingredientsList, &QTreeWidget::itemActivated, this, &AdditivesWindow::decodeFromList);

    // A photo of a label dropped, pasted or opened anywhere in the window while this page is
    // shown: its text goes into the field.
    m_intake = new pictures::PictureDropTarget(
        page, pictures::TextRequest,
        {QStringLiteral("Открыть фото состава…"), QStringLiteral("Открыть фото состава"),
         QStringLiteral("На картинке не найден текст.")},
        lcAdditives(), [this](const pictures::Answer& answer) { return takeLabelText(answer); });
    m_intake->watch(this);
    m_intake->setFrame(m_ingredientsEdit);
    connect(m_intake, &pictures::PictureDropTarget::readingChanged, this, [this](bool running) {
        // The field waits for the text: no typing that the answer would overwrite.
        m_ingredientsEdit->setReadOnly(running);
        Q_EMIT readingPictureChanged(running);
    });
}

void AdditivesWindow::analyseIngredients() {
    m_ingredients = AnalyseIngredients(m_ingredientsEdit->toPlainText());
    m_ingredientsSummary->setText(IngredientsSummary(m_ingredients));

    m_ingredientsList->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(m_ingredients.size()));
    for (const FoundAdditive& additive : m_ingredients) {
        auto* row = new QTreeWidgetItem(
            QStringList{additive.codeName(), additive.name, additive.function, additive.danger});
        row->setData(CodeColumn, Qt::UserRole, additive.codeName());
        // Every cell's whole text on hover, however narrow its column; the name also says how
        // the list writes it.
        for (int c = CodeColumn; c <= DangerColumn; ++c)
            row->setToolTip(c, row->text(c));
        if (additive.asWritten != additive.name)
            row->setToolTip(NameColumn, additive.name + QStringLiteral(" («") + additive.asWritten +
                                            QStringLiteral("»)"));
        // As the decoding page colours its warnings: dark red, dark blue when safe.
        if (additive.banned || additive.dangerous) {
            for (int c = CodeColumn; c <= DangerColumn; ++c)
                row->setForeground(c, toQColor(colors::DarkRed));
        } else if (additive.known && additive.danger == QStringLiteral("Безопасен")) {
            row->setForeground(DangerColumn, toQColor(colors::DarkBlue));
        }
        if (additive.banned) {
            QFont bold = row->font(CodeColumn);
            bold.setBold(true);
            row->setFont(CodeColumn, bold);
        }
        rows << row;
    }
    m_ingredientsList->addTopLevelItems(rows);
    if (!rows.isEmpty())
        m_ingredientsList->setCurrentItem(rows.front());
    enablePrint();
}

void AdditivesWindow::decodeFromList(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString code = item->data(CodeColumn, Qt::UserRole).toString();
    m_tabs->setCurrent(0);
    m_codeCombo->setEditText(code);
    showLookup(code);
}

bool AdditivesWindow::isReadingPicture() const {
    return m_intake && m_intake->isReading();
}

bool AdditivesWindow::takeLabelText(const pictures::Answer& answer) {
    const std::optional<QString> text = pictures::TextFrom(answer);
    if (!text || text->trimmed().isEmpty())
        return false;
    // Into the field in place of what stood there, as one edit that Ctrl+Z takes back; the
    // user can correct it, the list follows.
    QTextCursor cursor(m_ingredientsEdit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text->trimmed());
    cursor.endEditBlock();
    m_ingredientsEdit->setTextCursor(cursor);
    m_ingredientsEdit->setFocus();
    return true;
}
