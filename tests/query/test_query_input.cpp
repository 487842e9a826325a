// What the tool reads as text, and how much: lists with a stray byte, in UTF-16 or with a
// byte-order mark; an endless input (/dev/zero) stopped at the bound with a message; long
// telephone patterns; file names with line ends or bytes that are no UTF-8.

#include "QueryProcess.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString List = QStringLiteral("Состав: вода, лимонная кислота, бензоат натрия, краситель "
                                    "E120.\n");
const QStringList ListCodes{"E330", "E211", "E120"};

// Far above what a sound run takes (milliseconds, some megabytes), far below what the faults
// took: 25 s of processor time for a long pattern, 2 GB for /dev/zero.
constexpr RunBounds Bounds{10, rlim_t(1) << 30};

QByteArray encoded(const char* encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

QStringList codesOf(const QByteArray& out) {
    QStringList codes;
    for (const QByteArray& line : out.split('\n'))
        if (!line.isEmpty())
            codes << QString::fromUtf8(line.left(line.indexOf('\t')));
    return codes;
}

// The tool run by a shell, so that an argument can hold any bytes (QProcess takes texts).
QueryRun runWithRawArgument(const QByteArray& before, const QByteArray& raw) {
    QTemporaryDir dir;
    QFile script(dir.filePath("run"));
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("exec \"$1\" " + before + " \"$(cat \"$2\")\"\n");
    script.close();
    QFile argument(dir.filePath("argument"));
    if (!argument.open(QIODevice::WriteOnly))
        return {};
    argument.write(raw);
    argument.close();
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(QStringLiteral("/bin/sh"),
            {script.fileName(), QStringLiteral(MARQUETRIX_QUERY), argument.fileName()});
    p.closeWriteChannel();
    QueryRun run;
    if (!p.waitForFinished(120000))
        return run;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

} // namespace

class TestQueryInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void encodings_data();
    void encodings();
    void boundedText_data();
    void boundedText();
    void endlessFile();
    void longPatterns_data();
    void longPatterns();
    void namesWithControls_data();
    void namesWithControls();
    void nameThatIsNoUtf8();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

QString TestQueryInput::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning() << "cannot write" << file.fileName();
    return file.fileName();
}

void TestQueryInput::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("codes");
    QByteArray stray = List.toUtf8();
    stray.insert(stray.indexOf(','), '\xFF');
    QTest::newRow("one stray byte") << stray << ListCodes;
    QTest::newRow("a stray byte in each line")
        << QByteArray("лимонная кислота\x81\nбензоат натрия\xC0\n\xFE E120\n") << ListCodes;
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + List.toUtf8() << ListCodes;
    QTest::newRow("UTF-16 little-endian with its mark")
        << "\xFF\xFE" + encoded("UTF-16LE", List) << ListCodes;
    QTest::newRow("UTF-16 big-endian with its mark")
        << "\xFE\xFF" + encoded("UTF-16BE", List) << ListCodes;
    QTest::newRow("Windows-1251") << encoded("windows-1251", List) << ListCodes;
}

void TestQueryInput::encodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, codes);
    const QString path = writeFile(QStringLiteral("list.txt"), bytes);
    const QueryRun fromFile = runQuery({"ingredients", path});
    QCOMPARE(fromFile.err, QByteArray());
    QCOMPARE(codesOf(fromFile.out), codes);
    QCOMPARE(fromFile.status, 0);
    const QueryRun fromInput = runQuery({"ingredients"}, bytes);
    QCOMPARE(codesOf(fromInput.out), codes);
    QCOMPARE(fromInput.status, 0);
}

// 16 MB are read; one byte more is refused with the bound in the message, exit status 2.
void TestQueryInput::boundedText_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<int>("status");
    QTest::newRow("16 MB") << qsizetype(16 << 20) << 0;
    QTest::newRow("16 MB and a byte") << qsizetype((16 << 20) + 1) << 2;
}

void TestQueryInput::boundedText() {
    QFETCH(qsizetype, size);
    QFETCH(int, status);
    QByteArray input = "E330\n";
    input += QByteArray(size - input.size(), ' ');
    const QueryRun run =
        runQuery({"ingredients", "-"}, input, QStringLiteral(MARQUETRIX_QUERY), Bounds);
    QCOMPARE(run.status, status);
    if (status == 2) {
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("marquetrix-query: не удаётся прочитать стандартный ввод: в нём "
                                "больше 16 МБ текста\n"));
    } else {
        QCOMPARE(codesOf(run.out), QStringList{"E330"});
    }
}

void TestQueryInput::endlessFile() {
    if (!QFile::exists(QStringLiteral("/dev/zero")))
        QSKIP("no /dev/zero here");
    const QueryRun run =
        runQuery({"ingredients", "/dev/zero"}, {}, QStringLiteral(MARQUETRIX_QUERY), Bounds);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("marquetrix-query: не удаётся прочитать «/dev/zero»: в нём больше "
                            "16 МБ текста\n"));
    QCOMPARE(run.status, 2);
}

// However long the pattern, the search ends with its answer.
void TestQueryInput::longPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("found");
    QTest::newRow("a list of one character repeated")
        << "*[" + QString(100000, u'~') + "]" << QString();
    QTest::newRow("a list of every letter")
        << "[" + QString(2000, u'Ж') + "А-ЯЁ" + QString(2000, u'Ы') + "]ОСКВА"
        << "Москва";
    QTest::newRow("a run of question marks") << QString(100000, u'?') << QString();
    QTest::newRow("stars between letters") << QString("*А").repeated(40000) << QString();
}

void TestQueryInput::longPatterns() {
    QFETCH(QString, pattern);
    QFETCH(QString, found);
    const QueryRun run =
        runQuery({"phone", "city", pattern}, {}, QStringLiteral(MARQUETRIX_QUERY), Bounds);
    if (found.isEmpty()) {
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("marquetrix-query: ничего не найдено\n"));
        QCOMPARE(run.status, 1);
    } else {
        QVERIFY2(QString::fromUtf8(run.out).startsWith(found + u'\t'), run.out.constData());
        QCOMPARE(run.status, 0);
    }
}

// A name is shown on one line: its line end, tab or escape character written as an escape.
void TestQueryInput::namesWithControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line end") << "a\nb.txt"
                              << "a\\nb.txt";
    QTest::newRow("tab") << "a\tb.txt"
                         << "a\\tb.txt";
    QTest::newRow("escape") << "a\x1b[31mb.txt"
                            << "a\\x1b[31mb.txt";
    QTest::newRow("backslash") << "a\\nb.txt"
                               << "a\\\\nb.txt";
}

void TestQueryInput::namesWithControls() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QueryRun run = runQuery({"ingredients", m_dir.filePath(name)});
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err), "marquetrix-query: не удаётся открыть «" + m_dir.path() +
                                             u'/' + shown + "»: файл не найден\n");
}

// Found by its bytes, and shown as the system decodes it.
void TestQueryInput::nameThatIsNoUtf8() {
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/\xD1\x81\xFF.txt";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray list = List.toUtf8();
    QCOMPARE(::write(fd, list.constData(), size_t(list.size())), ssize_t(list.size()));
    ::close(fd);
    const QueryRun run = runWithRawArgument("ingredients", name);
    // Qt cannot remove it by a name it cannot write back.
    ::unlink(name.constData());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(codesOf(run.out), ListCodes);
    QCOMPARE(run.status, 0);

    const QueryRun missing = runWithRawArgument("barcode --check", name + ".gone");
    QCOMPARE(missing.status, 2);
    QCOMPARE(QString::fromUtf8(missing.err), "marquetrix-query: не удаётся открыть «" +
                                                 m_dir.path() +
                                                 "/с\uFFFD.txt.gone»: файл не найден\n");
}

QTEST_GUILESS_MAIN(TestQueryInput)
#include "test_query_input.moc"
