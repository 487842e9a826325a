#include "pictures/DroppedPicture.h"

#include "pictures/LoadPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QUrl>

namespace pictures {
namespace {

QStringList localPictureFiles(const QMimeData& data) {
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // Folders and pipes are no pictures; a file's header tells whether Qt can read it as
        // pixels.
        if (!QFileInfo(path).isFile())
            continue;
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        if (reader.canRead() && IsRasterFormat(reader.format()))
            files << path;
    }
    return files;
}

bool isPictureFormat(const QString& format) {
    return format.startsWith(QLatin1String("image/"));
}

QStringList pictureFormats(const QMimeData& data) {
    QStringList formats;
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& format : data.formats()) {
        if (!isPictureFormat(format) || !readable.contains(format.toLatin1()))
            continue;
        bool vector = false;
        for (const QByteArray& name : QImageReader::imageFormatsForMimeType(format.toLatin1()))
            vector = vector || !IsRasterFormat(name);
        if (!vector)
            formats << format;
    }
    return formats;
}

// A picture object of this program's own: only when the data carries no picture bytes, as
// Qt makes the object of outside data by decoding those bytes here.
bool hasOwnPicture(const QMimeData& data) {
    if (!data.hasImage())
        return false;
    for (const QString& format : data.formats())
        if (isPictureFormat(format))
            return false;
    return true;
}

} // namespace

bool HasPicture(const QMimeData& data) {
    return !localPictureFiles(data).isEmpty() || !pictureFormats(data).isEmpty() ||
           hasOwnPicture(data);
}

pictures::PictureSource PictureFrom(const QMimeData& data) {
    const QStringList files = localPictureFiles(data);
    if (!files.isEmpty())
        return pictures::PictureSource{files.first(), {}};
    const QStringList formats = pictureFormats(data);
    if (!formats.isEmpty())
        return pictures::PictureSource{{}, data.data(formats.first())};
    if (hasOwnPicture(data))
        return PictureOf(qvariant_cast<QImage>(data.imageData()));
    return {};
}

pictures::PictureSource PictureOf(const QImage& picture) {
    if (picture.isNull() || qint64(picture.width()) * picture.height() > MaxPicturePixels)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(100); // the least compression: quickest, and it only crosses a pipe
    if (!writer.write(picture))
        return {};
    return pictures::PictureSource{{}, bytes};
}

} // namespace pictures
