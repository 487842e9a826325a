#include "pictures/PictureFromUser.h"

#include "controls/FileDialog.h"
#include "controls/WaitCursor.h"
#include "pictures/LoadPicture.h"

#include <QImageReader>
#include <QLoggingCategory>

namespace pictures {

PictureFromUser::PictureFromUser(const char* request, const QLoggingCategory& category,
                                 QObject* parent)
    : QObject(parent), m_request(request), m_category(category),
      m_job(new pictures::ReaderJob(this)) {
    connect(m_job, &pictures::ReaderJob::finished, this, &PictureFromUser::onRead);
}

PictureFromUser::~PictureFromUser() {
    // The reader is stopped with its job, a child; the pointer comes back first.
    m_busy.reset();
}

bool PictureFromUser::isRunning() const {
    return m_job->isRunning();
}

void PictureFromUser::read(const pictures::PictureSource& source) {
    if (source.isEmpty()) {
        // Nothing that could be a picture: said at once, as for a picture holding nothing.
        cancel();
        onRead(pictures::Answer{true, QStringLiteral("none"), {}, {}, {}});
        return;
    }
    const bool wasRunning = isRunning();
    if (!m_busy)
        m_busy = std::make_unique<WaitCursor>(Qt::BusyCursor);
    m_job->start(m_request, source);
    if (!wasRunning)
        Q_EMIT runningChanged(true);
}

void PictureFromUser::askAndRead(const QString& dialogTitle, QWidget* parent) {
    filedialog::OpenRequest request;
    request.title = dialogTitle;
    request.filter = pictureFilter();
    const QString path = filedialog::getOpenFileName(request, parent);
    if (path.isEmpty())
        return;
    read(pictures::PictureSource{path, {}});
}

void PictureFromUser::cancel() {
    if (!isRunning())
        return;
    m_job->cancel();
    m_busy.reset();
    qCInfo(m_category) << "picture reading cancelled";
    Q_EMIT runningChanged(false);
}

void PictureFromUser::onRead(const pictures::Answer& answer) {
    const bool wasBusy = m_busy != nullptr;
    m_busy.reset();
    if (wasBusy)
        Q_EMIT runningChanged(false);
    Q_EMIT finished(answer);
}

QString PictureFromUser::pictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (IsRasterFormat(format))
            patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Картинки (") + patterns.join(u' ') + QStringLiteral(");;Все файлы (*)");
}

} // namespace pictures
