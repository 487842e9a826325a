#include "barcodes/MarkCodeEdit.h"

#include "barcodes/ElementString.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace barcodes {

namespace {

QString withSeparators(QString text) {
    return text.replace(QChar(gs1::VisibleGroupSeparator), QChar(gs1::GroupSeparator));
}

QString withVisibleSeparators(QString text) {
    return text.replace(QChar(gs1::GroupSeparator), QChar(gs1::VisibleGroupSeparator));
}

} // namespace

MarkCodeEdit::MarkCodeEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAnywhere);
    // Typed separators (a scanner's Ctrl+]) come through textChanged as well.
    connect(this, &QPlainTextEdit::textChanged, this, &MarkCodeEdit::showSeparators);
}

QString MarkCodeEdit::codeText() const {
    return withSeparators(toPlainText());
}

void MarkCodeEdit::setCodeText(const QString& text) {
    setPlainText(withVisibleSeparators(text));
    moveCursor(QTextCursor::End);
}

void MarkCodeEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // A scanner that types its data sends GS as Ctrl+] (or the character itself), which a
    // text field would drop as unprintable.
    const bool separator =
        event->text() == QString(QChar(gs1::GroupSeparator)) ||
        (event->key() == Qt::Key_BracketRight && event->modifiers() == Qt::ControlModifier);
    if (separator && !isReadOnly()) {
        insertPlainText(QString(QChar(gs1::VisibleGroupSeparator)));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData* MarkCodeEdit::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(withSeparators(textCursor().selection().toPlainText()));
    return data;
}

void MarkCodeEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        // A code holds no line ends: a pasted one ending in a line end loses it.
        QString text = source->text();
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        textCursor().insertText(withVisibleSeparators(text));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void MarkCodeEdit::showSeparators() {
    const QString separator(QChar(gs1::GroupSeparator));
    QTextCursor found = document()->find(separator);
    if (found.isNull())
        return;
    {
        // One sign for one character: the cursor and the undo steps keep their places.
        const QSignalBlocker quiet(this);
        QTextCursor edit(document());
        edit.joinPreviousEditBlock();
        while (!found.isNull()) {
            found.insertText(QString(QChar(gs1::VisibleGroupSeparator)));
            found = document()->find(separator, found);
        }
        edit.endEditBlock();
    }
    Q_EMIT textChanged();
}

} // namespace barcodes
