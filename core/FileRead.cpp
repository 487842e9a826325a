#include "core/FileRead.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

int openForReading(QFile& file, const QString& path, QIODevice::OpenMode mode) {
    return openForReading(file, QFile::encodeName(path), mode);
}

int openForReading(QFile& file, const QByteArray& name, QIODevice::OpenMode mode) {
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat st;
    int error = ::fstat(fd, &st) != 0 ? errno : 0;
    // A folder opens for reading on Linux; only reading it fails.
    if (error == 0 && S_ISDIR(st.st_mode))
        error = EISDIR;
    if (error == 0 && !file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        error = EIO;
    if (error != 0)
        ::close(fd);
    return error;
}

} // namespace fileio
