#include "pictures/LoadPicture.h"

#include "pictures/GreyJpeg.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QtEndian>
#include <sys/resource.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcPicture, "marquetrix.pictures")

namespace pictures {
namespace {

QImage refuse(PictureProblem* problem, PictureProblem why) {
    if (problem)
        *problem = why;
    return QImage();
}

// Whether `bytes` more fit in what the process's address-space limit leaves (always, without
// a limit): the reader's 1 GB holds a 50-megapixel 16-bit picture, a lower limit set by
// whoever starts it may not, and a decoder that runs out part-way says only "cannot be read".
bool fitsInAddressSpace(qint64 bytes) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return true;
    const qint64 used = statm.readLine().split(' ').value(0).toLongLong() * ::getpagesize();
    // Room for the decoder's own buffers besides the picture.
    constexpr qint64 Margin = 32 << 20;
    return used + bytes + Margin <= qint64(limit.rlim_cur);
}

QImage readPicture(QImageReader& reader, const QString& what, qint64 maxPixels,
                   PictureProblem* problem) {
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
    // Qt refuses such a picture only once it has started, and says "cannot be read"; the grey
    // copy the reading makes of it comes on top.
    // A header the decoder could not read may leave the format it reports undefined: only
    // a known format is looked up.
    const QImage::Format decoded = reader.imageFormat();
    const bool knownFormat = decoded > QImage::Format_Invalid && decoded < QImage::NImageFormats;
    const qint64 bytesPerPixel =
        knownFormat ? (QImage::toPixelFormat(decoded).bitsPerPixel() + 7) / 8 : 4;
    const qint64 allocationLimit = qint64(QImageReader::allocationLimit()) << 20;
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    if (reader.format() != "jpeg" &&
        ((allocationLimit > 0 && pixels * bytesPerPixel > allocationLimit) ||
         !fitsInAddressSpace(pixels * (bytesPerPixel + 1)))) {
        qCWarning(lcPicture) << what << "needs more memory than a picture may take:" << size
                             << decoded;
        return refuse(problem, PictureProblem::OutOfMemory);
    }
    if (reader.format() == "jpeg" && size.isValid()) {
        // A JPEG that the grey decoding leaves to Qt (CMYK, damaged): at the same scale.
        const int eighths = JpegReadingEighths(size, maxPixels);
        if (eighths < 8)
            reader.setScaledSize(
                QSize((size.width() * eighths + 7) / 8, (size.height() * eighths + 7) / 8));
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

// The grey picture as a QImage that keeps its memory, without copying it.
QImage asQImage(GreyImage grey) {
    const int width = grey.width(), height = grey.height();
    const qsizetype perLine = grey.bytesPerLine();
    uchar* pixels = grey.release();
    return QImage(
        pixels, width, height, perLine, QImage::Format_Grayscale8,
        [](void* memory) { std::free(memory); }, pixels);
}

QImage loadBytes(const QByteArray& bytes, const QString& what, qint64 maxPixels,
                 PictureProblem* problem) {
    if (IsJpeg(bytes)) {
        // Reading needs the brightness alone: a photo decodes to grey in a fraction of the
        // time and memory, without Qt's image plugins.
        bool tooLarge = false;
        GreyImage grey = GreyJpeg(bytes, maxPixels, MaxPicturePixels, &tooLarge);
        if (tooLarge) {
            qCWarning(lcPicture) << what << "is too large";
            return refuse(problem, PictureProblem::TooLarge);
        }
        if (!grey.isNull()) {
            if (problem)
                *problem = PictureProblem::None;
            return asQImage(std::move(grey));
        }
    }
    QByteArray essential = EssentialPngChunks(bytes);
    QBuffer buffer(&essential);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return readPicture(reader, what, maxPixels, problem);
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

QImage LoadPicture(const QString& path, PictureProblem* problem, qint64 maxPixels) {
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
    // Mapped rather than read: a photo's megabytes are decoded where the system keeps them,
    // without copying them first. The file stays open, and mapped, until it is decoded; one
    // cut short meanwhile ends the process (the reader's caller takes that as no code).
    if (uchar* mapped = file.map(0, info.size())) {
        return loadBytes(
            QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(info.size())),
            path, maxPixels, problem);
    }
    return loadBytes(file.read(MaxPictureBytes), path, maxPixels, problem);
}

QImage LoadPicture(const QByteArray& bytes, PictureProblem* problem, qint64 maxPixels) {
    return loadBytes(bytes, QStringLiteral("picture"), maxPixels, problem);
}

} // namespace pictures
