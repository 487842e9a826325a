#pragma once

#include "phonecodes/RecordReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace phonecodes {

// The embedded tables: resource identifier and types.
inline constexpr int TableResourceId = 101;
inline const QString CityResourceType = QStringLiteral("CITYCODE");
inline const QString CountryResourceType = QStringLiteral("CNTRCODE");
inline const QString CityTempName = QStringLiteral("CityCode.tmp");
inline const QString CountryTempName = QStringLiteral("CntrCode.tmp");
// Fields per record: city, region, code; country, code.
inline constexpr int CityFieldCount = 3;
inline constexpr int CountryFieldCount = 2;

// ":/phonecodes/<type>/<id>"
QString ResourcePath(int id, const QString& type);

// The embedded resource's bytes where they lie in the program, without a copy; empty when
// there is no such resource.
QByteArray ResourceBytes(int id, const QString& type);

// Reads an embedded table straight from memory.
Records ReadResourceRecords(int id, const QString& type, int fieldCount);

// Writes the embedded resource's bytes unchanged to path. A file or link already standing
// at path is replaced, never written through. Returns 0 or the system error number.
[[nodiscard]] int SaveResToFile(int id, const QString& type, const QString& path);

// Deletes both temporary copies from folder, ignoring every failure.
void TempClear(const QString& folder);

// The folder of the program file; tests may point it elsewhere (an empty text restores it).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// Where the temporary copies of one loading go: the program folder, or, when a copy cannot
// be written there (an installed program), a fresh private folder of the user's own.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    // SaveResToFile into the program folder, else into the private folder.
    [[nodiscard]] int save(int id, const QString& type, const QString& fileName);
    // Where save() put fileName (the program folder when nothing was saved yet).
    QString path(const QString& fileName) const;
    // The table from the copy save() wrote; when none could be written, straight from the
    // embedded bytes, so the lists fill either way.
    Records read(int id, const QString& type, const QString& fileName, int fieldCount) const;
    // TempClear on the program folder and on the private one, which is then removed.
    void clear();

private:
    QString m_programFolder;
    std::unique_ptr<QTemporaryDir> m_private;
    QStringList m_saved; // the copies written since the last clear()
};

} // namespace phonecodes
