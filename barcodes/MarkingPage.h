#pragma once

#include "barcodes/MarkReading.h"

#include <QDate>
#include <QWidget>

class QLabel;
class QTreeWidget;

namespace pictures {
struct Answer;
class PictureDropTarget;
} // namespace pictures

namespace barcodes {

class MarkCodeEdit;

// The third page of the barcode section, "Код маркировки": the text of a marking code of
// «Честный знак» or any GS1 code, as a 2-D scanner typed it (its group separators shown),
// written "(01)…(21)…", a GS1 Digital Link address, or read from a photo of the code; what the
// code is, and one row per element with its meaning and what its value says.
class MarkingPage : public QWidget {
    Q_OBJECT
    // True while a picture is being read (in the reader process); Escape stops it.
    Q_PROPERTY(bool readingPicture READ isReadingPicture NOTIFY readingPictureChanged)
public:
    explicit MarkingPage(QWidget* parent);
    ~MarkingPage() override;

    // Makes the page's controls: TextMark, LabelMark, ListMark.
    void build();
    // Pictures given anywhere on this area (the window around the page) are read while the
    // page is shown.
    void takePicturesFrom(QWidget* area);

    // The code's text as typed or read, its separators as GS (byte 29).
    QString codeText() const;
    void setCodeText(const QString& text);
    // What the page shows and prints.
    const MarkReading& reading() const { return m_reading; }
    // Two-digit years are placed from this day; the program's own day unless a test sets one.
    void setToday(QDate today);

    bool isReadingPicture() const;

Q_SIGNALS:
    // The code's reading changed: the page has something to print once it is not empty.
    void readingChanged();
    void readingPictureChanged(bool reading);

private:
    void explain();
    void show(const MarkReading& reading);
    // The code the reader found on a photo: false when it holds none for this page.
    bool takeCode(const pictures::Answer& answer);

    QDate m_today;
    QString m_symbology; // of the code last read from a picture, while its text stands
    MarkReading m_reading;
    MarkCodeEdit* m_codeEdit = nullptr;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_elements = nullptr;
    pictures::PictureDropTarget* m_pictures = nullptr;
};

} // namespace barcodes
