#include "core/FileErrors.h"
#include "core/FileRead.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;
using fileio::Access;

namespace {

int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

} // namespace

Q_DECLARE_METATYPE(fileio::Access)

class TestCoreFileIo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reasons_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<Access>("access");
        QTest::addColumn<QString>("reason");
        // A missing path or right: reading names the file, writing the folder or the right.
        QTest::newRow("ENOENT, read") << ENOENT << Access::Read << "файл не найден";
        QTest::newRow("ENOENT, write") << ENOENT << Access::Write << "такой папки нет";
        QTest::newRow("EACCES, read") << EACCES << Access::Read << "нет прав на чтение";
        QTest::newRow("EACCES, write") << EACCES << Access::Write << "нет прав на запись";
        QTest::newRow("EPERM, read") << EPERM << Access::Read << "нет прав на чтение";
        QTest::newRow("EPERM, write") << EPERM << Access::Write << "нет прав на запись";
        // The same words both ways.
        QTest::newRow("ENOSPC") << ENOSPC << Access::Write << "нет места на диске";
        QTest::newRow("EDQUOT") << EDQUOT << Access::Write << "нет места на диске";
        QTest::newRow("EROFS") << EROFS << Access::Write << "диск открыт только для чтения";
        QTest::newRow("EISDIR, read") << EISDIR << Access::Read << "это папка";
        QTest::newRow("EISDIR, write") << EISDIR << Access::Write << "это папка";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << Access::Read << "слишком длинное имя";
        QTest::newRow("ENOTDIR, read") << ENOTDIR << Access::Read << "часть пути — не папка";
        QTest::newRow("ENOTDIR, write") << ENOTDIR << Access::Write << "часть пути — не папка";
        QTest::newRow("ELOOP") << ELOOP << Access::Read << "ссылки в пути замкнуты в круг";
        QTest::newRow("EFBIG") << EFBIG << Access::Write << "файл слишком велик";
        QTest::newRow("EBUSY") << EBUSY << Access::Write << "файл занят";
        QTest::newRow("ETXTBSY") << ETXTBSY << Access::Write << "файл занят";
        QTest::newRow("EMFILE") << EMFILE << Access::Read << "открыто слишком много файлов";
        QTest::newRow("ENFILE") << ENFILE << Access::Write << "открыто слишком много файлов";
        QTest::newRow("EIO, read") << EIO << Access::Read << "ошибка ввода-вывода";
        QTest::newRow("EIO, write") << EIO << Access::Write << "ошибка ввода-вывода";
        QTest::newRow("EPIPE") << EPIPE << Access::Write << "канал закрыт";
        QTest::newRow("EBADF") << EBADF << Access::Write << "поток закрыт";
    }
    void reasons() {
        QFETCH(int, error);
        QFETCH(Access, access);
        QFETCH(QString, reason);
        QCOMPARE(fileio::reasonText(error, access), reason);
    }

    void rareErrorsKeepTheSystemsText() {
        QCOMPARE(fileio::reasonText(EXDEV, Access::Write), qt_error_string(EXDEV));
        QVERIFY(!fileio::reasonText(EXDEV, Access::Read).isEmpty());
    }

    void writeFailureNamesTheFile() {
        QCOMPARE(fileio::writeFailureText(QStringLiteral("/media/флешка/4601234567893.bmp"), EROFS),
                 QStringLiteral("Не удалось записать файл «/media/флешка/4601234567893.bmp»: диск "
                                "открыт только для чтения."));
    }

    void opensAFileForReading() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("состав.txt"));
        writeFile(path, "Сахар, E330");
        QFile file;
        QCOMPARE(fileio::openForReading(file, path), 0);
        QVERIFY(file.isOpen());
        QCOMPARE(file.readAll(), QByteArray("Сахар, E330"));
    }

    void openFailures_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "none.txt" << ENOENT;
        QTest::newRow("missing folder") << "none/a.txt" << ENOENT;
        QTest::newRow("a folder") << "folder" << EISDIR;
        QTest::newRow("a link to a folder") << "folder-link" << EISDIR;
        QTest::newRow("through a file") << "file.txt/a.txt" << ENOTDIR;
        QTest::newRow("a link loop") << "loop-a" << ELOOP;
        QTest::newRow("a name too long") << QString(300, u'я') << ENAMETOOLONG;
    }
    void openFailures() {
        QFETCH(QString, relative);
        QFETCH(int, error);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        writeFile(dir.filePath(QStringLiteral("file.txt")), "E330");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("folder")),
                            dir.filePath(QStringLiteral("folder-link"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop-b")),
                            dir.filePath(QStringLiteral("loop-a"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop-a")),
                            dir.filePath(QStringLiteral("loop-b"))));

        const int before = openDescriptors();
        QFile file;
        QCOMPARE(fileio::openForReading(file, dir.filePath(relative)), error);
        QVERIFY(!file.isOpen());
        // A folder is opened before it is refused; its descriptor must not stay behind.
        QCOMPARE(openDescriptors(), before);
    }

    void fileWithoutTheRightToReadIsRefused() {
        if (::geteuid() == 0)
            QSKIP("root reads every file whatever its permissions");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("secret.txt"));
        writeFile(path, "E330");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0200), 0);
        QFile file;
        QCOMPARE(fileio::openForReading(file, path), EACCES);
        QCOMPARE(fileio::reasonText(EACCES, Access::Read), QStringLiteral("нет прав на чтение"));
    }
};

QTEST_GUILESS_MAIN(TestCoreFileIo)
#include "test_core_fileio.moc"
