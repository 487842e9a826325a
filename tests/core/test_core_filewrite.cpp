#include "core/FileWrite.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testfiles;

namespace {

unsigned modeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

} // namespace

class TestCoreFileWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A pipe takes a few kilobytes at a time: every short write is resumed.
    void writeAllResumesShortWrites() {
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        const QByteArray sent = pattern(1 << 20);
        QByteArray received;
        std::thread reader([&] {
            char chunk[4096];
            ssize_t n;
            while ((n = ::read(fds[0], chunk, sizeof chunk)) > 0)
                received.append(chunk, n);
        });
        const int error = fileio::writeAll(fds[1], sent);
        ::close(fds[1]);
        reader.join();
        ::close(fds[0]);
        QCOMPARE(error, 0);
        QCOMPARE(received, sent);
    }

    void writeAllReportsTheError() {
        QCOMPARE(fileio::writeAll(-1, "x"), EBADF);
        QCOMPARE(fileio::writeAll(-1, QByteArrayView()), 0); // nothing to write, nothing tried
    }

    void replaceFile_data() {
        QTest::addColumn<QString>("standing");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link") << "link";
    }
    // Whatever stands at the path is replaced; a link is not followed.
    void replaceFile() {
        QFETCH(QString, standing);
        QTemporaryDir dir;
        const QString path = dir.filePath("out.bin");
        const QString elsewhere = dir.filePath("elsewhere");
        writeFile(elsewhere, "keep me");
        if (standing == "file")
            writeFile(path, QByteArray(100000, 'o'));
        else if (standing == "link")
            QVERIFY(QFile::link(elsewhere, path));

        const QByteArray bytes = pattern(70000);
        QCOMPARE(fileio::replaceFile(path, bytes), 0);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(modeOf(path), 0600u);
        QCOMPARE(readAll(elsewhere), QByteArray("keep me"));
        QCOMPARE(entries(dir.path()), (QStringList{"elsewhere", "out.bin"}));
    }

    void keepModeAndUmask() {
        QTemporaryDir dir;
        const mode_t oldMask = ::umask(022);
        const QString kept = dir.filePath("kept");
        writeFile(kept, "old");
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0640) == 0);
        fileio::ReplaceOptions options;
        options.createMode = 0666;
        options.keepMode = true;
        const int keptError = fileio::replaceFile(kept, "new", options);
        const int freshError = fileio::replaceFile(dir.filePath("fresh"), "new", options);
        ::umask(oldMask);
        QCOMPARE(keptError, 0);
        QCOMPARE(freshError, 0);
        QCOMPARE(modeOf(kept), 0640u);
        QCOMPARE(modeOf(dir.filePath("fresh")), 0644u);
    }

    // A write that stops part-way (the disk full) leaves the old contents and no new file.
    void failurePartWayKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.bin");
        const QByteArray old = pattern(30000);
        writeFile(path, old);
        int error = 0;
        {
            FileSizeLimit limit(8192);
            QVERIFY(limit.active());
            fileio::ReplaceOptions options;
            options.sync = true;
            error = fileio::replaceFile(path, pattern(92310), options);
        }
        QCOMPARE(error, EFBIG);
        QCOMPARE(readAll(path), old);
        QCOMPARE(entries(dir.path()), QStringList{"out.bin"});
    }

    void failuresLeaveNothing_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");
        QTest::newRow("missing folder") << "missing/out.bin" << ENOENT;
        QTest::newRow("below a file") << "file/out.bin" << ENOTDIR;
        QTest::newRow("a folder") << "folder" << EISDIR;
    }
    void failuresLeaveNothing() {
        QFETCH(QString, relative);
        QFETCH(int, error);
        QTemporaryDir dir;
        writeFile(dir.filePath("file"), "file");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QCOMPARE(fileio::replaceFile(dir.filePath(relative), "bytes"), error);
        QCOMPARE(entries(dir.path()), (QStringList{"file", "folder"}));
        QVERIFY(entries(dir.filePath("folder")).isEmpty());
    }

    // A name at the length limit still leaves room for the scratch file's name.
    void longNames() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(255, u'n'));
        QCOMPARE(fileio::replaceFile(path, "bytes"), 0);
        QCOMPARE(readAll(path), QByteArray("bytes"));
        QCOMPARE(entries(dir.path()).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCoreFileWrite)
#include "test_core_filewrite.moc"
