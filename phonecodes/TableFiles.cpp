#include "phonecodes/TableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace phonecodes {

namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

int writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        left -= n;
    }
    return 0;
}

} // namespace

QString ResourcePath(int id, const QString& type) {
    return QStringLiteral(":/phonecodes/%1/%2").arg(type).arg(id);
}

int SaveResToFile(int id, const QString& type, const QString& path) {
    const QString name = ResourcePath(id, type);
    if (!QFileInfo(name).isFile())
        return ENOENT;
    const QResource resource(name);
    // The tables are stored uncompressed: their bytes are used where they lie.
    const QByteArray bytes =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      qsizetype(resource.size()))
            : resource.uncompressedData();

    // Write a fresh file of our own next to the target and rename it over the target:
    // rename replaces whatever stands there (a link included) instead of following it.
    const QFileInfo target(path);
    QByteArray scratch = QFile::encodeName(target.absolutePath() + u'/' + u'.' + target.fileName() +
                                           QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(scratch.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(scratch.constData());
    return error;
}

void TempClear(const QString& folder) {
    QFile::remove(folder + u'/' + CityTempName);
    QFile::remove(folder + u'/' + CountryTempName);
}

QString ProgramFolder() {
    const QString& folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetProgramFolder(const QString& folder) {
    programFolderOverride() = folder;
}

TempFolder::TempFolder() : m_programFolder(ProgramFolder()) {}

TempFolder::~TempFolder() = default;

int TempFolder::save(int id, const QString& type, const QString& fileName) {
    if (!m_private) {
        const int error = SaveResToFile(id, type, m_programFolder + u'/' + fileName);
        if (error == 0)
            return 0;
        // QTemporaryDir creates the folder with mode 0700 under a name nobody can foresee.
        m_private = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                    QStringLiteral("/marquetrix-XXXXXX"));
        if (!m_private->isValid()) {
            m_private.reset();
            return error;
        }
    }
    return SaveResToFile(id, type, m_private->filePath(fileName));
}

QString TempFolder::path(const QString& fileName) const {
    return m_private ? m_private->filePath(fileName) : m_programFolder + u'/' + fileName;
}

void TempFolder::clear() {
    TempClear(m_programFolder);
    if (m_private) {
        TempClear(m_private->path());
        m_private.reset();
    }
}

} // namespace phonecodes
