#include "core/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

// A fresh file of our own in `folder`: ".<name>.<random>", created exclusively. The name is
// shortened so that a target name near the length limit still leaves room for the rest.
int createScratch(const QString& folder, const QString& name, unsigned mode, QByteArray& path) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 8; ++i)
            suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(36)]);
        path = QFile::encodeName(folder + QStringLiteral("/.") + name.left(40) + u'.' + suffix);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1; // errno is still EEXIST
}

} // namespace

int writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // no progress and no reason given
        data += n;
        left -= n;
    }
    return 0;
}

int replaceFile(const QString& path, QByteArrayView bytes, const ReplaceOptions& options) {
    const QFileInfo target(path);
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    QByteArray scratch;
    const int fd =
        createScratch(target.absolutePath(), target.fileName(), options.createMode, scratch);
    if (fd < 0)
        return errno;

    int error = 0;
    struct stat old;
    if (options.keepMode && ::lstat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(fd, bytes);
    if (error == 0 && options.sync && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(scratch.constData(), targetName.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(scratch.constData());
    return error;
}

} // namespace fileio
