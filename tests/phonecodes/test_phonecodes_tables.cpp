#include "phonecodes/CodeTable.h"
#include "phonecodes/RecordReader.h"
#include "phonecodes/TableFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace phonecodes;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class TestTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void embeddedTablesLoadCompletely_data();
    void embeddedTablesLoadCompletely();
    void tableContents();
    void saveReplacesFileOrLinkWithoutFollowing_data();
    void saveReplacesFileOrLinkWithoutFollowing();
    void saveReportsFailures();
    void tempClearIgnoresMissingFiles();
    void unwritableProgramFolderUsesPrivateFolder_data();
    void unwritableProgramFolderUsesPrivateFolder();
    void memoryAndCopyReadAlike_data();
    void memoryAndCopyReadAlike();
    void noFolderWritableReadsFromMemory_data();
    void noFolderWritableReadsFromMemory();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTables::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    SetProgramFolder(m_dir->path());
}

void TestTables::cleanup() {
    SetProgramFolder(QString());
    m_dir.reset();
}

void TestTables::embeddedTablesLoadCompletely_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("bytes");
    QTest::newRow("cities") << CityResourceType << CityTempName << 3 << 20039 << 683146;
    QTest::newRow("countries") << CountryResourceType << CountryTempName << 2 << 249 << 4882;
}

// Extract, read back, delete: every row arrives and nothing stays behind.
void TestTables::embeddedTablesLoadCompletely() {
    QFETCH(QString, type);
    QFETCH(QString, fileName);
    QFETCH(int, fields);
    QFETCH(int, rows);
    QFETCH(int, bytes);

    TempFolder temp;
    QCOMPARE(temp.save(TableResourceId, type, fileName), 0);
    QCOMPARE(temp.path(fileName), m_dir->filePath(fileName));
    QCOMPARE(QFileInfo(temp.path(fileName)).size(), qint64(bytes));
    const Records records = ReadRecordsFile(temp.path(fileName), fields);
    temp.clear();

    QCOMPARE(records.rowCount(), rows);
    QVERIFY(entries(m_dir->path()).isEmpty());
}

void TestTables::tableContents() {
    TempFolder temp;
    QCOMPARE(temp.save(TableResourceId, CountryResourceType, CountryTempName), 0);
    const Records countries = ReadRecordsFile(temp.path(CountryTempName), 2);
    QCOMPARE(temp.save(TableResourceId, CityResourceType, CityTempName), 0);
    const Records cities = ReadRecordsFile(temp.path(CityTempName), 3);
    temp.clear();

    QList<QStringList> countryRows;
    for (int i = 0; i < countries.rowCount(); ++i)
        countryRows << QStringList{countries.value(i, 0).toString(),
                                   countries.value(i, 1).toString()};
    QVERIFY(countryRows.contains(QStringList{"Россия", "7"}));
    QVERIFY(countryRows.contains(QStringList{"Бонэйр, Синт-Эстатиус и Саба", "599"}));

    QList<QStringList> cityRows;
    for (int i = 0; i < cities.rowCount(); ++i)
        cityRows << QStringList{cities.value(i, 0).toString(), cities.value(i, 1).toString(),
                                cities.value(i, 2).toString()};
    QVERIFY(cityRows.contains(QStringList{"Москва", "Россия", "495"}));
    QVERIFY(cityRows.contains(QStringList{"Берёзово", "Россия", "34674"}));
    QVERIFY(cityRows.contains(QStringList{"Рим", "Италия", "06"}));
    QCOMPARE(cityRows.last(), (QStringList{"о-в Мэн", "о-в Мэн", "1624"}));
    QVERIFY(!cities.complete); // the NUL bytes after the last row
}

void TestTables::saveReplacesFileOrLinkWithoutFollowing_data() {
    QTest::addColumn<bool>("asLink");
    QTest::newRow("existing file") << false;
    QTest::newRow("existing link") << true;
}

void TestTables::saveReplacesFileOrLinkWithoutFollowing() {
    QFETCH(bool, asLink);
    const QString path = m_dir->filePath(CountryTempName);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.txt");
    {
        QFile f(asLink ? victim : path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    if (asLink)
        QVERIFY(QFile::link(victim, path));

    QCOMPARE(SaveResToFile(TableResourceId, CountryResourceType, path), 0);

    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(readAll(path), readAll(ResourcePath(TableResourceId, CountryResourceType)));
    if (asLink)
        QCOMPARE(readAll(victim), QByteArray("keep me"));
    QCOMPARE(entries(m_dir->path()), QStringList{CountryTempName}); // no scratch file left
}

void TestTables::saveReportsFailures() {
    QVERIFY(SaveResToFile(999, CityResourceType, m_dir->filePath("x")) != 0);
    QVERIFY(SaveResToFile(TableResourceId, "NOSUCH", m_dir->filePath("x")) != 0);
    QVERIFY(SaveResToFile(TableResourceId, CityResourceType, m_dir->filePath("no/dir/x")) != 0);
    // A folder standing at the file's place is not replaced.
    QVERIFY(QDir(m_dir->path()).mkdir(CityTempName));
    QVERIFY(SaveResToFile(TableResourceId, CityResourceType, m_dir->filePath(CityTempName)) != 0);
    QVERIFY(QFileInfo(m_dir->filePath(CityTempName)).isDir());
    QCOMPARE(entries(m_dir->path()), QStringList{CityTempName});
}

void TestTables::tempClearIgnoresMissingFiles() {
    QFile f(m_dir->filePath(CityTempName));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TempClear(m_dir->path()); // the country copy does not exist
    TempClear(m_dir->filePath("missing-folder"));
    QVERIFY(entries(m_dir->path()).isEmpty());
}

void TestTables::unwritableProgramFolderUsesPrivateFolder_data() {
    QTest::addColumn<QString>("programFolder");
    // Even root cannot create a file below a regular file or in a missing folder.
    QTest::newRow("below a file") << QStringLiteral("file/bin");
    QTest::newRow("missing folder") << QStringLiteral("missing/bin");
}

void TestTables::unwritableProgramFolderUsesPrivateFolder() {
    QFETCH(QString, programFolder);
    {
        QFile f(m_dir->filePath("file"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    SetProgramFolder(m_dir->filePath(programFolder));
    QTemporaryDir tmp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));

    TempFolder temp;
    QCOMPARE(temp.save(TableResourceId, CityResourceType, CityTempName), 0);
    const QString used = temp.path(CityTempName);
    QVERIFY(used.startsWith(tmp.path() + u'/'));
    QCOMPARE(QFileInfo(QFileInfo(used).path()).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(ReadRecordsFile(used, 3).rowCount(), 20039);
    temp.clear();
    qputenv("TMPDIR", oldTmp);

    QVERIFY(entries(tmp.path()).isEmpty()); // the private folder went with its files
}

void TestTables::memoryAndCopyReadAlike_data() {
    embeddedTablesLoadCompletely_data();
}

void TestTables::memoryAndCopyReadAlike() {
    QFETCH(QString, type);
    QFETCH(QString, fileName);
    QFETCH(int, fields);
    QFETCH(int, rows);
    QFETCH(int, bytes);

    QCOMPARE(ResourceBytes(TableResourceId, type).size(), bytes);
    TempFolder temp;
    QCOMPARE(temp.save(TableResourceId, type, fileName), 0);
    const Records copied = temp.read(TableResourceId, type, fileName, fields);
    temp.clear();
    const Records direct = ReadResourceRecords(TableResourceId, type, fields);
    QCOMPARE(direct.rowCount(), rows);
    QCOMPARE(direct.text, copied.text);
    QCOMPARE(direct.complete, copied.complete);
    for (int r = 0; r < rows; r += 97)
        for (int f = 0; f < fields; ++f)
            QCOMPARE(direct.value(r, f), copied.value(r, f));
}

void TestTables::noFolderWritableReadsFromMemory_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("tmp");
    QTest::newRow("cities, temporary folder is a file")
        << CityResourceType << CityTempName << 3 << 20039 << "file";
    QTest::newRow("countries, temporary folder is a file")
        << CountryResourceType << CountryTempName << 2 << 249 << "file";
    // Qt gives an empty temporary path for a missing folder; no copy goes to "/" instead.
    QTest::newRow("cities, temporary folder missing")
        << CityResourceType << CityTempName << 3 << 20039 << "missing";
}

// Neither the program folder nor the temporary folder takes a copy (the program folder lies
// below a regular file, which stops root too): the table still arrives whole, and nothing is
// left anywhere.
void TestTables::noFolderWritableReadsFromMemory() {
    QFETCH(QString, type);
    QFETCH(QString, fileName);
    QFETCH(int, fields);
    QFETCH(int, rows);
    QFETCH(QString, tmp);
    {
        QFile f(m_dir->filePath("file"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    SetProgramFolder(m_dir->filePath("file/bin"));
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_dir->filePath(tmp)));
    const QStringList rootBefore = entries(QStringLiteral("/"));

    TempFolder temp;
    const int error = temp.save(TableResourceId, type, fileName);
    const Records records = temp.read(TableResourceId, type, fileName, fields);
    temp.clear();
    qputenv("TMPDIR", oldTmp);

    QVERIFY(error != 0);
    QCOMPARE(records.rowCount(), rows);
    QCOMPARE(entries(m_dir->path()), QStringList{"file"});
    QCOMPARE(entries(QStringLiteral("/")), rootBefore);
}

QTEST_GUILESS_MAIN(TestTables)
#include "test_phonecodes_tables.moc"
