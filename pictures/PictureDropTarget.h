#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QLoggingCategory;
class QMimeData;
class QWidget;

namespace pictures {

struct Answer;
class PictureFromUser;

// What a page that takes pictures says in its own words.
struct IntakeTexts {
    QString openEntry; // the context-menu entry that opens a picture file: "Открыть картинку…"
    QString dialogTitle;  // the open dialog's title: "Открыть картинку"
    QString nothingFound; // the message when a picture holds nothing for the page
};

// The one way pictures from outside get into a page: dropped, pasted with Ctrl+V or opened
// from a context menu, then read in the reader process (marquetrix-reader) while the page
// stays usable; the pointer shows the work meanwhile and Escape stops it. An event filter on
// the page and every control in it (made before or after), active while the page is shown:
// - a drag that holds a readable picture is taken (the frame lights up), anything else is
//   refused at the cursor;
// - on a text field, text dropped or pasted stays text (a linked picture file does not);
//   elsewhere Ctrl+V reads the picture on the clipboard, or says at once that there is none;
// - a text field's own context menu gets the open entry after a separator, disabled while a
//   picture is read;
// - a picture that could not be looked at (too large, vector, damaged, the reader stopped by a
//   limit or crashed) is told in the words of ReadingProblem.h; a picture read that holds
//   nothing the page takes, with the page's message.
class PictureDropTarget : public QObject {
    Q_OBJECT
public:
    // The page's reading of the reader's answer: false when it holds nothing for the page.
    using Taker = std::function<bool(const Answer&)>;

    // request: what the reader is asked (BarcodeRequest, TextRequest); what the page does not
    // take is logged in the page's category.
    PictureDropTarget(QWidget* page, const char* request, IntakeTexts texts,
                      const QLoggingCategory& category, Taker take);
    ~PictureDropTarget() override;

    // Takes pictures on this area around the page as well (the window's own controls, say),
    // while the page is shown.
    void watch(QWidget* area);
    // The control outlined while a picture that would be taken is dragged over: one with a
    // `dropHighlighted` property draws the outline itself, any other gets one laid over it.
    void setFrame(QWidget* frame);
    // A control with a menu of its own: "Вставить картинку" and the open entry.
    void addPictureMenu(QWidget* control);

    bool isReading() const;
    // Reads the picture on the clipboard; without one, says so at once.
    void paste();
    // Asks for a picture file in the open dialog and reads it.
    void open();
    // Stops the reading under way, if any; nothing is said.
    void cancel();

Q_SIGNALS:
    // True when a reading starts with none under way; false when it ends or is cancelled.
    void readingChanged(bool reading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchTree(QWidget* root);
    bool active() const;
    bool takesDrop(QObject* watched, const QMimeData* data) const;
    bool onDrag(QObject* watched, QDropEvent* event);
    bool onKey(QObject* watched, QKeyEvent* event);
    bool onContextMenu(QObject* watched, QContextMenuEvent* event);
    void highlight(bool on);
    void onRead(const Answer& answer);

    QWidget* m_page;
    IntakeTexts m_texts;
    const QLoggingCategory& m_category;
    Taker m_take;
    PictureFromUser* m_reading;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_outline; // laid over a frame that draws none itself
    QList<QPointer<QWidget>> m_pictureMenus;
};

} // namespace pictures
