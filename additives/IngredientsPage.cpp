// The ingredient list is typed, pasted, or recognised on a photo of the label (dropped, pasted
// with Ctrl+V or opened from the field's context menu). The photo is read in the reader process
// (marquetrix-reader); the window stays usable meanwhile and Escape stops the reading.
#include "additives/IngredientsPage.h"

#include "additives/IngredientListModel.h"
#include "additives/Logging.h"
#include "controls/Geometry.h"
#include "pictures/PictureDropTarget.h"
#include "pictures/Protocol.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeView>
#include <optional>

namespace additives {
namespace {

const QString Hint = QStringLiteral("Вставьте или введите состав продукта, перетащите фото "
                                    "этикетки или нажмите Ctrl+V");

// The table's columns, in their order.
const QList<IngredientListModel::Column> Columns{
    {QStringLiteral("Код"), [](const FoundAdditive& a) { return a.codeName(); }, 900,
     IngredientListModel::Emphasis::BoldWhenBanned},
    {QStringLiteral("Название"), [](const FoundAdditive& a) { return a.name; }, 2100,
     IngredientListModel::Emphasis::None, true},
    {QStringLiteral("Назначение"), [](const FoundAdditive& a) { return a.function; }, 1900},
    {QStringLiteral("Опасность"), [](const FoundAdditive& a) { return a.danger; }, 1800,
     IngredientListModel::Emphasis::BlueWhenSafe},
};

} // namespace

IngredientsPage::IngredientsPage(QWidget* parent) : QWidget(parent) {}

IngredientsPage::~IngredientsPage() {
    // The reading ends as its controls go, after this destructor: nothing of theirs may reach
    // this page then.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void IngredientsPage::build() {
    m_edit = placeControl<QPlainTextEdit>(this, QStringLiteral("TextSostav"), 0, 0, 6825, 1785);
    m_edit->setPlaceholderText(Hint);
    m_edit->setAccessibleName(QStringLiteral("Состав продукта"));
    m_edit->setTabChangesFocus(true);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &IngredientsPage::analyse);

    m_summary =
        placeLabel(this, QStringLiteral("LabelSostav"), IngredientsSummary({}), 0, 1860, 6825, 255);

    m_list = placeControl<QTreeView>(this, QStringLiteral("ListSostav"), 0, 2160, 6825, 2910);
    m_model = new IngredientListModel(Columns, m_list);
    m_list->setModel(m_model);
    m_list->setAccessibleName(QStringLiteral("Найденные добавки"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    for (int c = 0; c < int(Columns.size()); ++c)
        if (Columns[c].width > 0)
            m_list->setColumnWidth(c, twips::size(Columns[c].width, 0).width());
    // A widened column moves the others to the right, where the scroll bar reaches them.
    m_list->header()->setStretchLastSection(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_list, &QTreeView::activated, this, [this](const QModelIndex& row) {
        if (row.isValid())
            Q_EMIT decodeRequested(m_model->additives()[size_t(row.row())].codeName());
    });

    // A photo of a label dropped, pasted or opened anywhere in the window while this page is
    // shown: its text goes into the field.
    m_intake = new pictures::PictureDropTarget(
        this, pictures::TextRequest,
        {QStringLiteral("Открыть фото состава…"), QStringLiteral("Открыть фото состава"),
         QStringLiteral("На картинке не найден текст.")},
        lcAdditives(), [this](const pictures::Answer& answer) { return takeLabelText(answer); });
    m_intake->watch(parentWidget());
    m_intake->setFrame(m_edit);
    connect(m_intake, &pictures::PictureDropTarget::readingChanged, this, [this](bool running) {
        // The field waits for the text: no typing that the answer would overwrite.
        m_edit->setReadOnly(running);
        Q_EMIT readingPictureChanged(running);
    });
}

QString IngredientsPage::text() const {
    return m_edit ? m_edit->toPlainText() : QString();
}

const std::vector<FoundAdditive>& IngredientsPage::ingredients() const {
    static const std::vector<FoundAdditive> none;
    return m_model ? m_model->additives() : none;
}

void IngredientsPage::analyse() {
    std::vector<FoundAdditive> found = AnalyseIngredients(m_edit->toPlainText());
    m_summary->setText(IngredientsSummary(found));
    m_model->setAdditives(std::move(found));
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, 0));
    Q_EMIT analysed();
}

bool IngredientsPage::isReadingPicture() const {
    return m_intake && m_intake->isReading();
}

bool IngredientsPage::takeLabelText(const pictures::Answer& answer) {
    const std::optional<QString> text = pictures::TextFrom(answer);
    if (!text || text->trimmed().isEmpty())
        return false;
    // Into the field in place of what stood there, as one edit that Ctrl+Z takes back; the
    // user can correct it, the list follows.
    QTextCursor cursor(m_edit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text->trimmed());
    cursor.endEditBlock();
    m_edit->setTextCursor(cursor);
    m_edit->setFocus();
    return true;
}

} // namespace additives
