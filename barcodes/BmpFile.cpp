#include "barcodes/BmpFile.h"

#include "controls/FileWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace barcodes {
namespace {

WriteResult failure(int error) {
    return {error, qt_error_string(error)};
}

// Where a chain of links starting at path ends (path itself when it is no link); the end need
// not exist yet. Empty for a chain that goes round in circles.
QString linkEnd(const QString& path) {
    QString end = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(end);
        if (!info.isSymLink())
            return end;
        end = info.symLinkTarget();
    }
    return QString();
}

// A device or a pipe chosen as the target is written into; it cannot be replaced.
int writeInto(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = fileio::writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

WriteResult writeBmpFile(const QImage& picture, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "BMP"))
        return failure(EIO);

    const QString target = linkEnd(path);
    if (target.isEmpty())
        return failure(ELOOP);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing;
    if (::stat(targetName.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return failure(EISDIR);
        // Replacing a file is no way round its write protection.
        if (::access(targetName.constData(), W_OK) != 0)
            return failure(errno);
        if (!S_ISREG(existing.st_mode)) {
            const int error = writeInto(target, bytes);
            return error == 0 ? WriteResult{} : failure(error);
        }
    }
    // The new picture takes the file's place only once it is whole, so a full disk or any
    // other failure part-way leaves the old file as it was.
    fileio::ReplaceOptions options;
    options.createMode = 0666;
    options.keepMode = true;
    options.sync = true;
    const int error = fileio::replaceFile(target, bytes, options);
    return error == 0 ? WriteResult{} : failure(error);
}

} // namespace barcodes
