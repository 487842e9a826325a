#include "barcodes/LoadPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QtEndian>
#include <cmath>

Q_LOGGING_CATEGORY(lcPicture, "marquetrix.barcodes.picture")

namespace barcodes {
namespace {

QImage refuse(PictureProblem* problem, PictureProblem why) {
    if (problem)
        *problem = why;
    return QImage();
}

// For a JPEG photo above the reading size, the decoder's own scaling by M/8 (far quicker than
// decoding whole and shrinking): the smallest M that still leaves the fine reading its pixels.
QSize jpegReadingSize(QSize size) {
    const double pixels = double(size.width()) * size.height();
    if (pixels <= double(FineReadingPixels))
        return QSize();
    for (int m = 1; m < 8; ++m) {
        const QSize scaled((size.width() * m + 7) / 8, (size.height() * m + 7) / 8);
        if (double(scaled.width()) * scaled.height() >= double(FineReadingPixels))
            return scaled;
    }
    return QSize();
}

QImage readPicture(QImageReader& reader, const QString& what, PictureProblem* problem) {
    reader.setAutoTransform(true);
    if (!IsRasterFormat(reader.format())) {
        qCWarning(lcPicture) << what << "is no raster picture:" << reader.format();
        return refuse(problem, reader.format().isEmpty() ? PictureProblem::Unreadable
                                                         : PictureProblem::Vector);
    }
    // The size in the header is checked before decoding; Qt's allocation limit stops a
    // decoder that would need more memory than that anyway.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) {
        qCWarning(lcPicture) << what << "is too large:" << size;
        return refuse(problem, PictureProblem::TooLarge);
    }
    if (reader.format() == "jpeg" && size.isValid()) {
        const QSize scaled = jpegReadingSize(size);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
    }
    QImage picture;
    if (!reader.read(&picture)) {
        qCWarning(lcPicture) << what << "cannot be read:" << reader.errorString();
        return refuse(problem, PictureProblem::Unreadable);
    }
    if (problem)
        *problem = PictureProblem::None;
    return picture;
}

QImage loadBytes(const QByteArray& bytes, const QString& what, PictureProblem* problem) {
    QByteArray essential = EssentialPngChunks(bytes);
    QBuffer buffer(&essential);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return readPicture(reader, what, problem);
}

} // namespace

bool IsRasterFormat(const QByteArray& format) {
    const QByteArray f = format.toLower();
    return !f.isEmpty() && f != "svg" && f != "svgz" && f != "svg.gz";
}

QByteArray EssentialPngChunks(const QByteArray& bytes) {
    static const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(Signature))
        return bytes;
    QByteArray kept = Signature;
    qsizetype at = Signature.size();
    bool ended = false;
    while (!ended && at + 12 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        const qint64 whole = 12 + qint64(length);
        if (whole > bytes.size() - at)
            break; // cut off or lying about its length: the file ends before it
        ended = type == "IEND";
        if (type == "IHDR" || type == "PLTE" || type == "IDAT" || type == "tRNS" || ended)
            kept += bytes.mid(at, whole);
        at += whole;
    }
    if (!ended)
        kept += QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    return kept;
}

QImage LoadPicture(const QString& path, PictureProblem* problem) {
    // QImageReader would wait forever on a named pipe, and a folder is no picture.
    const QFileInfo info(path);
    if (!info.isFile()) {
        qCWarning(lcPicture) << path << "is not a file";
        return refuse(problem, PictureProblem::Unreadable);
    }
    if (info.size() > MaxPictureBytes) {
        qCWarning(lcPicture) << path << "is too large:" << info.size() << "bytes";
        return refuse(problem, PictureProblem::TooLarge);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPicture) << path << "cannot be opened:" << file.errorString();
        return refuse(problem, PictureProblem::Unreadable);
    }
    return loadBytes(file.read(MaxPictureBytes), path, problem);
}

QImage LoadPicture(const QByteArray& bytes, PictureProblem* problem) {
    return loadBytes(bytes, QStringLiteral("picture"), problem);
}

} // namespace barcodes
