#include "barcodes/LoadPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPicture, "marquetrix.barcodes.picture")

namespace barcodes {
namespace {

QImage readPicture(QImageReader& reader, const QString& what) {
    // The size in the header is checked before decoding; Qt's allocation limit stops a
    // decoder that would need more memory than that anyway.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) {
        qCWarning(lcPicture) << what << "is too large:" << size;
        return QImage();
    }
    QImage picture;
    if (!reader.read(&picture)) {
        qCWarning(lcPicture) << what << "cannot be read:" << reader.errorString();
        return QImage();
    }
    return picture;
}

} // namespace

QImage LoadPicture(const QString& path) {
    // QImageReader would wait forever on a named pipe, and a folder is no picture.
    const QFileInfo info(path);
    if (!info.isFile()) {
        qCWarning(lcPicture) << path << "is not a file";
        return QImage();
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return readPicture(reader, path);
}

QImage LoadPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readPicture(reader, QStringLiteral("dropped picture"));
}

} // namespace barcodes
