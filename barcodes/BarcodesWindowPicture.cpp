// The decoding page reads the code from a picture: dropped onto the window, pasted with
// Ctrl+V, or chosen with "Открыть картинку…" in the code field's or the picture's context
// menu; the empty picture says so. The picture is
// decoded and read in the reader process (marquetrix-reader); the window stays usable
// meanwhile and Escape stops the reading.
#include "barcodes/BarcodePicture.h"
#include "barcodes/BarcodesWindow.h"
#include "barcodes/Logging.h"
#include "barcodes/ReaderCodes.h"
#include "controls/MessageBox.h"
#include "controls/TabStrip.h"
#include "controls/XPButton.h"
#include "pictures/DroppedPicture.h"
#include "pictures/PictureFromUser.h"
#include "pictures/ReaderJob.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <memory>

using namespace barcodes;
using namespace pictures;

namespace {

const QString NoCodeMessage =
    QStringLiteral("На картинке не найден штрих-код EAN-13, EAN-8 или UPC-12.");
const QString NoCodeTitle = QStringLiteral("Результат");
const QString EmptyPictureHint =
    QStringLiteral("Перетащите сюда фото штрих-кода или нажмите Ctrl+V");

bool carriesPicture(const QMimeData* data) {
    return data && HasPicture(*data);
}

} // namespace

BarcodesWindow::~BarcodesWindow() = default;

void BarcodesWindow::setupPictureInput() {
    setAcceptDrops(true);
    m_reading = new PictureFromUser(pictures::BarcodeRequest, lcBarcodes(), this);
    connect(m_reading, &PictureFromUser::finished, this, &BarcodesWindow::onPictureRead);
    connect(m_reading, &PictureFromUser::runningChanged, this,
            &BarcodesWindow::readingPictureChanged);
    // The field's own menu, with one entry more.
    m_codeEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_codeEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showCodeContextMenu(pos); });
    // The empty picture tells a newcomer how a picture gets in, and has a menu of its own.
    m_decodedPicture->setEmptyHint(EmptyPictureHint);
    m_decodedPicture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_decodedPicture, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showPictureContextMenu(pos); });
    // Lists and buttons would take Ctrl+V for themselves (a list searches its entries).
    const QList<QWidget*> controls{m_typeCombo, m_licenceCombo, m_decodeButton,
                                   m_saveDecodedButton};
    for (QWidget* control : controls)
        control->installEventFilter(this);
}

bool BarcodesWindow::isReadingPicture() const {
    return m_reading && m_reading->isRunning();
}

// Ctrl+V that no control took for itself. A shortcut would also take the key hint off every
// text field's context menu. Escape stops a reading.
void BarcodesWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && decodingPageShown()) {
        pastePicture();
        return;
    }
    if (event->key() == Qt::Key_Escape && isReadingPicture()) {
        m_reading->cancel();
        return;
    }
    SectionWindow::keyPressEvent(event);
}

bool BarcodesWindow::decodingPageShown() const {
    return m_tabs->current() == 0;
}

void BarcodesWindow::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

// Refused at the cursor when there is nothing to read; a picture that will be taken lights up
// the picture box.
void BarcodesWindow::dragMoveEvent(QDragMoveEvent* event) {
    const bool taken = decodingPageShown() && carriesPicture(event->mimeData());
    if (taken)
        event->acceptProposedAction();
    else
        event->ignore();
    m_decodedPicture->setDropHighlighted(taken);
}

void BarcodesWindow::dragLeaveEvent(QDragLeaveEvent* event) {
    m_decodedPicture->setDropHighlighted(false);
    SectionWindow::dragLeaveEvent(event);
}

void BarcodesWindow::dropEvent(QDropEvent* event) {
    m_decodedPicture->setDropHighlighted(false);
    if (!decodingPageShown() || !carriesPicture(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Only the file's name or the bytes are taken while the drop lives; the reading runs in
    // the reader, so the program the picture came from is not kept waiting.
    const pictures::PictureSource source = PictureFrom(*event->mimeData());
    QMetaObject::invokeMethod(
        this, [this, source] { m_reading->read(source); }, Qt::QueuedConnection);
}

bool BarcodesWindow::pictureEvent(QObject* watched, QEvent* event) {
    if (!decodingPageShown())
        return false;
    switch (event->type()) {
    case QEvent::DragLeave:
        // Out of the code field may be out of the window.
        if (watched == m_codeEdit)
            m_decodedPicture->setDropHighlighted(false);
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Text goes into the code field as usual; pictures are read.
        auto* drop = static_cast<QDropEvent*>(event);
        if (watched != m_codeEdit || !carriesPicture(drop->mimeData()))
            return false;
        if (event->type() == QEvent::Drop)
            dropEvent(drop);
        else
            dragMoveEvent(static_cast<QDragMoveEvent*>(event));
        return true;
    }
    case QEvent::KeyPress:
        // The code field pastes text as usual, pictures are read.
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) ||
            (watched == m_codeEdit && !carriesPicture(QGuiApplication::clipboard()->mimeData())))
            return false;
        pastePicture();
        return true;
    default:
        return false;
    }
}

void BarcodesWindow::showCodeContextMenu(const QPoint& pos) {
    const std::unique_ptr<QMenu> menu(m_codeEdit->createStandardContextMenu());
    if (PictureFromUser::chooseExtraEntry(*menu, QStringLiteral("Открыть картинку…"), true,
                                          m_codeEdit->mapToGlobal(pos)))
        openPicture();
}

void BarcodesWindow::showPictureContextMenu(const QPoint& pos) {
    QMenu menu;
    QAction* paste = menu.addAction(QStringLiteral("Вставить картинку"));
    QAction* open = menu.addAction(QStringLiteral("Открыть картинку…"));
    QAction* chosen = menu.exec(m_decodedPicture->mapToGlobal(pos));
    if (chosen == paste)
        pastePicture();
    else if (chosen == open)
        openPicture();
}

void BarcodesWindow::openPicture() {
    m_reading->askAndRead(QStringLiteral("Открыть картинку"), window());
}

void BarcodesWindow::pastePicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    m_reading->read(data && HasPicture(*data) ? PictureFrom(*data) : pictures::PictureSource());
}

void BarcodesWindow::onPictureRead(const pictures::Answer& answer) {
    const std::optional<FoundCode> found = CodeFrom(answer);
    if (!found) {
        if (answer.answered && !answer.words.isEmpty())
            qCInfo(lcBarcodes) << "no code on the picture:" << answer.words.join(u' ');
        msgbox::show(NoCodeMessage, msgbox::Buttons::Ok, msgbox::Icon::Exclamation, NoCodeTitle,
                     this);
        return;
    }
    // As the user would: choose the type, type the digits, press "Расшифровать".
    if (selectedType() != found->type) {
        m_typeCombo->setCurrentIndex(m_typeCombo->findData(QVariant::fromValue(found->type)));
        onTypeChosen();
    }
    m_codeEdit->setText(found->digits);
    decode();
}
