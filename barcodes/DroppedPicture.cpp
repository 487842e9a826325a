#include "barcodes/DroppedPicture.h"

#include "barcodes/LoadPicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace barcodes {
namespace {

QStringList localPictureFiles(const QMimeData& data) {
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // Folders and pipes are no pictures; a file's header tells whether Qt can read it.
        if (QFileInfo(path).isFile() && QImageReader(path).canRead())
            files << path;
    }
    return files;
}

QStringList pictureFormats(const QMimeData& data) {
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    QStringList formats;
    for (const QString& format : data.formats())
        if (format.startsWith(QLatin1String("image/")) && readable.contains(format.toLatin1()))
            formats << format;
    return formats;
}

} // namespace

bool HasPicture(const QMimeData& data) {
    return data.hasImage() || !pictureFormats(data).isEmpty() || !localPictureFiles(data).isEmpty();
}

QImage PictureFrom(const QMimeData& data) {
    for (const QString& path : localPictureFiles(data)) {
        const QImage picture = LoadPicture(path);
        if (!picture.isNull())
            return picture;
    }
    for (const QString& format : pictureFormats(data)) {
        const QImage picture = LoadPicture(data.data(format));
        if (!picture.isNull())
            return picture;
    }
    if (data.hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data.imageData());
        if (qint64(picture.width()) * picture.height() <= MaxPicturePixels)
            return picture;
    }
    return QImage();
}

} // namespace barcodes
