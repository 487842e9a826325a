// The third page reads a product's ingredient list: typed, pasted, or recognised on a photo of
// the label (dropped, pasted with Ctrl+V or opened from the field's context menu). The photo is
// read in the reader process (marquetrix-reader); the window stays usable meanwhile and Escape
// stops the reading.
#include "additives/AdditivesWindow.h"
#include "additives/Logging.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/MessageBox.h"
#include "controls/TabStrip.h"
#include "pictures/DroppedPicture.h"
#include "pictures/PictureFromUser.h"
#include "pictures/ReaderJob.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>

using namespace additives;

namespace {

const QString NoTextMessage = QStringLiteral("На картинке не найден текст.");
const QString NoTextTitle = QStringLiteral("Результат");
const QString Hint = QStringLiteral("Вставьте или введите состав продукта, перетащите фото "
                                    "этикетки или нажмите Ctrl+V");

enum Column { CodeColumn, NameColumn, FunctionColumn, DangerColumn };

bool carriesPicture(const QMimeData* data) {
    return data && pictures::HasPicture(*data);
}

// Text on the clipboard or in a drop goes into the field as text; a picture alone (or a
// picture file) is read.
bool pastesPicture(const QMimeData* data) {
    return carriesPicture(data) && (!data->hasText() || data->hasUrls());
}

} // namespace

void AdditivesWindow::buildThirdTab(QWidget* page) {
    m_ingredientsEdit =
        placeControl<QPlainTextEdit>(page, QStringLiteral("TextSostav"), 0, 0, 6825, 1785);
    m_ingredientsEdit->setPlaceholderText(Hint);
    m_ingredientsEdit->setAccessibleName(QStringLiteral("Состав продукта"));
    m_ingredientsEdit->setTabChangesFocus(true);
    connect(m_ingredientsEdit, &QPlainTextEdit::textChanged, this,
            &AdditivesWindow::analyseIngredients);
    // Drops, Ctrl+V and the context menu reach the field's viewport first.
    m_ingredientsEdit->installEventFilter(this);
    m_ingredientsEdit->viewport()->installEventFilter(this);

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

    m_reading = new pictures::PictureFromUser(pictures::TextRequest, lcAdditives(), this);
    connect(m_reading, &pictures::PictureFromUser::finished, this, &AdditivesWindow::onPictureRead);
    connect(m_reading, &pictures::PictureFromUser::runningChanged, this, [this](bool running) {
        // The field waits for the text: no typing that the answer would overwrite.
        m_ingredientsEdit->setReadOnly(running);
        Q_EMIT readingPictureChanged(running);
    });
}

bool AdditivesWindow::ingredientsPageShown() const {
    return m_tabs->current() == 2;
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
    return m_reading && m_reading->isRunning();
}

void AdditivesWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isReadingPicture()) {
        m_reading->cancel();
        return;
    }
    if (event->matches(QKeySequence::Paste) && ingredientsPageShown() &&
        pastesPicture(QGuiApplication::clipboard()->mimeData())) {
        m_reading->read(pictures::PictureFrom(*QGuiApplication::clipboard()->mimeData()));
        return;
    }
    SectionWindow::keyPressEvent(event);
}

void AdditivesWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Refused at the cursor when there is nothing to read.
    if (ingredientsPageShown() && carriesPicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AdditivesWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (ingredientsPageShown() && carriesPicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AdditivesWindow::dropEvent(QDropEvent* event) {
    if (!ingredientsPageShown() || !carriesPicture(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Only the file's name or the bytes are taken while the drop lives.
    const pictures::PictureSource source = pictures::PictureFrom(*event->mimeData());
    QMetaObject::invokeMethod(
        this, [this, source] { m_reading->read(source); }, Qt::QueuedConnection);
}

bool AdditivesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!m_ingredientsEdit ||
        (watched != m_ingredientsEdit && watched != m_ingredientsEdit->viewport()))
        return SectionWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Text is dropped into the field as usual; pictures are read.
        auto* drop = static_cast<QDropEvent*>(event);
        if (!pastesPicture(drop->mimeData()))
            return false;
        if (event->type() == QEvent::Drop)
            dropEvent(drop);
        else
            dragMoveEvent(static_cast<QDragMoveEvent*>(event));
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && isReadingPicture()) {
            m_reading->cancel();
            return true;
        }
        if (key->matches(QKeySequence::Paste) &&
            pastesPicture(QGuiApplication::clipboard()->mimeData())) {
            m_reading->read(pictures::PictureFrom(*QGuiApplication::clipboard()->mimeData()));
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        if (watched != m_ingredientsEdit->viewport())
            return false;
        showIngredientsMenu(static_cast<QContextMenuEvent*>(event)->pos());
        return true;
    default:
        return false;
    }
}

void AdditivesWindow::showIngredientsMenu(const QPoint& pos) {
    const std::unique_ptr<QMenu> menu(m_ingredientsEdit->createStandardContextMenu(pos));
    if (pictures::PictureFromUser::chooseExtraEntry(
            *menu, QStringLiteral("Открыть фото состава…"), !isReadingPicture(),
            m_ingredientsEdit->viewport()->mapToGlobal(pos)))
        openLabelPhoto();
}

void AdditivesWindow::openLabelPhoto() {
    m_reading->askAndRead(QStringLiteral("Открыть фото состава"), window());
}

void AdditivesWindow::onPictureRead(const pictures::Answer& answer) {
    const std::optional<QString> text = pictures::TextFrom(answer);
    if (!text || text->trimmed().isEmpty()) {
        if (answer.answered && !answer.words.isEmpty())
            qCInfo(lcAdditives) << "no text on the picture:" << answer.words.join(u' ');
        msgbox::show(NoTextMessage, msgbox::Buttons::Ok, msgbox::Icon::Exclamation, NoTextTitle,
                     this);
        return;
    }
    // Into the field in place of what stood there, as one edit that Ctrl+Z takes back; the
    // user can correct it, the list follows.
    QTextCursor cursor(m_ingredientsEdit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text->trimmed());
    cursor.endEditBlock();
    m_ingredientsEdit->setTextCursor(cursor);
    m_ingredientsEdit->setFocus();
}
