#pragma once

#include "pictures/ReaderJob.h"

#include <QObject>
#include <QString>
#include <memory>

class QLoggingCategory;
class QWidget;
class WaitCursor;

namespace pictures {

// A picture the user gives a page, read in the reader process (marquetrix-reader) while the
// page stays usable: chosen in the open dialog, or dropped or pasted (DroppedPicture.h). The
// pointer shows the work meanwhile; one reading at a time. The reading side of the intake
// (PictureDropTarget.h).
class PictureFromUser : public QObject {
    Q_OBJECT
public:
    // request: what the reader is asked (pictures::BarcodeRequest, pictures::TextRequest); a
    // cancelled reading is logged in the window's category.
    PictureFromUser(const char* request, const QLoggingCategory& category, QObject* parent);
    ~PictureFromUser() override;

    bool isRunning() const;
    // Reads the picture; a reading still under way is given up. An empty source is answered at
    // once as a picture holding nothing.
    void read(const pictures::PictureSource& source);
    // Asks for a picture file in the open dialog with the given title, and reads it.
    void askAndRead(const QString& dialogTitle, QWidget* parent);
    // Stops the reading under way, if any; no finished() follows.
    void cancel();

    // Every raster picture format Qt can read here, then all files: the open dialog's filter.
    static QString pictureFilter();

Q_SIGNALS:
    // True when a reading starts with none under way; false when it ends or is cancelled.
    void runningChanged(bool running);
    void finished(const pictures::Answer& answer);

private:
    void onRead(const pictures::Answer& answer);

    const char* m_request;
    const QLoggingCategory& m_category;
    pictures::ReaderJob* m_job = nullptr;
    std::unique_ptr<WaitCursor> m_busy;
};

} // namespace pictures
