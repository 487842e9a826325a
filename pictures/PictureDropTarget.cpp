#include "pictures/PictureDropTarget.h"

#include "controls/Decoration.h"
#include "controls/MessageBox.h"
#include "pictures/DroppedPicture.h"
#include "pictures/PictureFromUser.h"
#include "pictures/Protocol.h"
#include "pictures/ReadingProblem.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <memory>

namespace pictures {
namespace {

const QString NothingFoundTitle = QStringLiteral("Результат");
const QString PasteEntry = QStringLiteral("Вставить картинку");
constexpr char FrameProperty[] = "dropHighlighted";

bool isMultiLineField(const QObject* object) {
    return qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object);
}

// The text field the control is: a line, a multi-line field or the viewport that takes the
// latter's mouse and drops; null for any other control.
QWidget* textFieldOf(QObject* object) {
    if (qobject_cast<QLineEdit*>(object) || isMultiLineField(object))
        return static_cast<QWidget*>(object);
    auto* widget = static_cast<QWidget*>(object);
    auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
    if (area && area->viewport() == widget && isMultiLineField(area))
        return area;
    return nullptr;
}

bool carriesPicture(const QMimeData* data) {
    return data && HasPicture(*data);
}

// On a text field text stays text; a picture alone, or a linked picture file, is read.
bool readOnTextField(const QMimeData* data) {
    return carriesPicture(data) && (!data->hasText() || data->hasUrls());
}

// The outline laid over a frame that draws none itself: the highlight colour around the
// inside edge, as the barcode picture draws its own.
class DropOutline : public QWidget {
public:
    explicit DropOutline(QWidget* frame) : QWidget(frame) {
        setObjectName(QStringLiteral("DropOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        markDecorative(this);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

PictureDropTarget::PictureDropTarget(QWidget* page, const char* request, IntakeTexts texts,
                                     const QLoggingCategory& category, Taker take)
    : QObject(page), m_page(page), m_texts(std::move(texts)), m_category(category),
      m_take(std::move(take)), m_reading(new PictureFromUser(request, category, this)) {
    connect(m_reading, &PictureFromUser::finished, this, &PictureDropTarget::onRead);
    connect(m_reading, &PictureFromUser::runningChanged, this, &PictureDropTarget::readingChanged);
    watch(page);
}

PictureDropTarget::~PictureDropTarget() = default;

void PictureDropTarget::watch(QWidget* area) {
    area->setAcceptDrops(true);
    watchTree(area);
}

void PictureDropTarget::watchTree(QWidget* root) {
    // Lists and buttons would take Ctrl+V for themselves (a list searches its entries), and
    // text fields would take every drop: each control is seen before it sees the event.
    root->installEventFilter(this);
    for (QWidget* control : root->findChildren<QWidget*>())
        control->installEventFilter(this);
}

void PictureDropTarget::setFrame(QWidget* frame) {
    m_frame = frame;
    if (frame->metaObject()->indexOfProperty(FrameProperty) < 0)
        m_outline = new DropOutline(frame);
}

void PictureDropTarget::addPictureMenu(QWidget* control) {
    m_pictureMenus << control;
}

bool PictureDropTarget::isReading() const {
    return m_reading->isRunning();
}

void PictureDropTarget::paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    m_reading->read(carriesPicture(data) ? PictureFrom(*data) : PictureSource());
}

void PictureDropTarget::open() {
    m_reading->askAndRead(m_texts.dialogTitle, m_page->window());
}

void PictureDropTarget::cancel() {
    m_reading->cancel();
}

bool PictureDropTarget::active() const {
    return m_page->isVisibleTo(m_page->window());
}

bool PictureDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildPolished: {
        // Controls made later (a page built when first shown) are polished before they show.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watchTree(static_cast<QWidget*>(child));
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return onDrag(watched, static_cast<QDropEvent*>(event));
    case QEvent::DragLeave:
        // Out of a control may be out of the page.
        highlight(false);
        return false;
    case QEvent::KeyPress:
        return onKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        return onContextMenu(watched, static_cast<QContextMenuEvent*>(event));
    default:
        return false;
    }
}

bool PictureDropTarget::takesDrop(QObject* watched, const QMimeData* data) const {
    if (!active())
        return false;
    return textFieldOf(watched) ? readOnTextField(data) : carriesPicture(data);
}

// A picture that will be taken is accepted and lights the frame; anything else is left to
// the control, which refuses it at the cursor unless it takes text.
bool PictureDropTarget::onDrag(QObject* watched, QDropEvent* event) {
    const bool taken = takesDrop(watched, event->mimeData());
    highlight(taken && event->type() != QEvent::Drop);
    if (!taken)
        return false;
    event->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        // Only the file's name or the bytes are taken while the drop lives; the reading runs
        // in the reader, so the program the picture came from is not kept waiting.
        const PictureSource source = PictureFrom(*event->mimeData());
        QMetaObject::invokeMethod(
            this, [this, source] { m_reading->read(source); }, Qt::QueuedConnection);
    }
    return true;
}

bool PictureDropTarget::onKey(QObject* watched, QKeyEvent* event) {
    if (!active())
        return false;
    if (event->key() == Qt::Key_Escape && isReading()) {
        cancel();
        return true;
    }
    if (!event->matches(QKeySequence::Paste))
        return false;
    // A key passed on by the control with the focus was judged when it reached that control.
    auto* control = static_cast<QWidget*>(watched);
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != control && control->isAncestorOf(focus))
        return false;
    if (!textFieldOf(watched)) {
        paste();
        return true;
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!readOnTextField(data))
        return false; // the field pastes the text
    m_reading->read(PictureFrom(*data));
    return true;
}

bool PictureDropTarget::onContextMenu(QObject* watched, QContextMenuEvent* event) {
    if (!active())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    if (m_pictureMenus.contains(control)) {
        QMenu menu;
        QAction* paste = menu.addAction(PasteEntry);
        QAction* open = menu.addAction(m_texts.openEntry);
        QAction* chosen = menu.exec(event->globalPos());
        if (chosen == paste)
            this->paste();
        else if (chosen == open)
            this->open();
        return true;
    }
    // A text field's own menu, with one entry more.
    std::unique_ptr<QMenu> menu;
    QWidget* field = textFieldOf(watched);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        menu.reset(line->createStandardContextMenu());
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) {
        // In the viewport's coordinates, where the mouse is; the menu key comes to the field.
        const QPoint at =
            control == area ? area->viewport()->mapFrom(area, event->pos()) : event->pos();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(area))
            menu.reset(plain->createStandardContextMenu(at));
        else if (auto* rich = qobject_cast<QTextEdit*>(area))
            menu.reset(rich->createStandardContextMenu(at));
    }
    if (!menu)
        return false;
    menu->addSeparator();
    QAction* openEntry = menu->addAction(m_texts.openEntry);
    openEntry->setEnabled(!isReading());
    if (menu->exec(event->globalPos()) == openEntry)
        open();
    return true;
}

void PictureDropTarget::highlight(bool on) {
    if (!m_frame)
        return;
    if (!m_outline) {
        if (m_frame->property(FrameProperty).toBool() != on)
            m_frame->setProperty(FrameProperty, on);
        return;
    }
    if (on) {
        m_outline->setGeometry(m_frame->rect());
        m_outline->raise();
    }
    m_outline->setVisible(on);
}

void PictureDropTarget::onRead(const Answer& answer) {
    if (m_take(answer))
        return;
    if (answer.answered && !answer.words.isEmpty())
        qCInfo(m_category) << "nothing read on the picture:" << answer.words.join(u' ');
    // A picture that could not be looked at is said so, in the command line's words; only one
    // that was read and holds nothing for the page gets the page's own message.
    const QString problem = ReadingProblem(answer);
    msgbox::show(problem.isEmpty() ? m_texts.nothingFound : problem, msgbox::Buttons::Ok,
                 msgbox::Icon::Exclamation, NothingFoundTitle, m_page);
}

} // namespace pictures
