#include "core/ChosenFile.h"

#include "core/FileErrors.h"
#include "core/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {
namespace {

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

// Why something already standing at the target must not be written at all: 0 when it may.
// A named pipe, a device or a socket is refused before anything opens it: opening a pipe
// for writing waits until something reads it, and a device may never end taking bytes.
int refusal(const QByteArray& targetName, const struct stat& existing) {
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (!S_ISREG(existing.st_mode))
        return NotRegularFile;
    // Replacing a file is no way round its write protection.
    if (::access(targetName.constData(), W_OK) != 0)
        return errno;
    return 0;
}

} // namespace

int writeChosenFile(const QString& path, QByteArrayView bytes) {
    const QString target = linkEnd(path);
    if (target.isEmpty())
        return ELOOP;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing;
    if (::stat(targetName.constData(), &existing) == 0) {
        if (const int error = refusal(targetName, existing))
            return error;
    }
    // The new file takes the old one's place only once it is whole, so a full disk or any
    // other failure part-way leaves the old file as it was.
    ReplaceOptions options;
    options.createMode = 0666;
    options.keepMode = true;
    options.sync = true;
    return replaceFile(target, bytes, options);
}

} // namespace fileio
