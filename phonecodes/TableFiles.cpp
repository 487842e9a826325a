#include "phonecodes/TableFiles.h"

#include "core/FileWrite.h"
#include "phonecodes/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QTemporaryDir>
#include <cerrno>

namespace phonecodes {

namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

} // namespace

QString ResourcePath(int id, const QString& type) {
    return QStringLiteral(":/phonecodes/%1/%2").arg(type).arg(id);
}

QByteArray ResourceBytes(int id, const QString& type) {
    const QString name = ResourcePath(id, type);
    if (!QFileInfo(name).isFile())
        return {};
    const QResource resource(name);
    // The tables are stored uncompressed: their bytes are used where they lie.
    return resource.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                         qsizetype(resource.size()))
               : resource.uncompressedData();
}

Records ReadResourceRecords(int id, const QString& type, int fieldCount) {
    return ReadRecords(DecodeCp1251(ResourceBytes(id, type)), fieldCount);
}

int SaveResToFile(int id, const QString& type, const QString& path) {
    if (!QFileInfo(ResourcePath(id, type)).isFile())
        return ENOENT;
    // A fresh file of our own renamed over the target replaces whatever stands there (a link
    // included) instead of following it.
    return fileio::replaceFile(path, ResourceBytes(id, type));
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
        if (error == 0) {
            m_saved.append(fileName);
            return 0;
        }
        qCDebug(lcPhonecodes, "Cannot write %s into the program folder %s: %s",
                qUtf8Printable(fileName), qUtf8Printable(m_programFolder),
                qUtf8Printable(qt_error_string(error)));
        // A temporary folder that does not exist gives an empty path: not "/" instead.
        const QString tempFolder = QDir::tempPath();
        if (tempFolder.isEmpty())
            return error;
        // QTemporaryDir creates the folder with mode 0700 under a name nobody can foresee.
        m_private =
            std::make_unique<QTemporaryDir>(tempFolder + QStringLiteral("/marquetrix-XXXXXX"));
        if (!m_private->isValid()) {
            m_private.reset();
            return error;
        }
    }
    const int error = SaveResToFile(id, type, m_private->filePath(fileName));
    if (error == 0)
        m_saved.append(fileName);
    return error;
}

QString TempFolder::path(const QString& fileName) const {
    return m_private ? m_private->filePath(fileName) : m_programFolder + u'/' + fileName;
}

Records TempFolder::read(int id, const QString& type, const QString& fileName,
                         int fieldCount) const {
    if (m_saved.contains(fileName))
        return ReadRecordsFile(path(fileName), fieldCount);
    return ReadResourceRecords(id, type, fieldCount);
}

void TempFolder::clear() {
    m_saved.clear();
    TempClear(m_programFolder);
    if (m_private) {
        TempClear(m_private->path());
        m_private.reset();
    }
}

} // namespace phonecodes
