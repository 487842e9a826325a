#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;

namespace phonecodes {

// The embedded tables: resource identifier and types.
inline constexpr int TableResourceId = 101;
inline const QString CityResourceType = QStringLiteral("CITYCODE");
inline const QString CountryResourceType = QStringLiteral("CNTRCODE");
inline const QString CityTempName = QStringLiteral("CityCode.tmp");
inline const QString CountryTempName = QStringLiteral("CntrCode.tmp");

// ":/phonecodes/<type>/<id>"
QString ResourcePath(int id, const QString& type);

// Writes the embedded resource's bytes unchanged to path. A file or link already standing
// at path is replaced, never written through. Returns 0 or the system error number.
int SaveResToFile(int id, const QString& type, const QString& path);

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
    int save(int id, const QString& type, const QString& fileName);
    // Where save() put fileName (the program folder when nothing was saved yet).
    QString path(const QString& fileName) const;
    // TempClear on the program folder and on the private one, which is then removed.
    void clear();

private:
    QString m_programFolder;
    std::unique_ptr<QTemporaryDir> m_private;
};

} // namespace phonecodes
