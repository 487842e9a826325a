// The picture reader within its limits on any machine: a 36-megapixel label read on two
// processors, on all of them and where no thread can be started at all; the largest pictures
// read, or refused with their reason; a picture that does not fit in the reader's memory, and
// a reader left waiting, answered as such; library messages kept off the terminal; and what
// the user is told for every kind of answer.

#include "../additives/LabelPictures.h"
#include "../barcodes/CodePictures.h"
#include "../support/MachineLimits.h"
#include "additives/Ingredients.h"
#include "pictures/ReaderJob.h"
#include "pictures/ReadingProblem.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

constexpr char Code[] = "code EAN-13 4601234567893\n";

struct ReaderRun {
    QByteArray out;
    QByteArray err;
    int status = -1; // -1: crashed, or still running after the wait
};

struct Conditions {
    machine::Processors processors = machine::Processors::All;
    rlim_t addressSpace = 0; // 0: the reader's own limit alone
    QByteArray loggingRules; // QT_LOGGING_RULES, when given
    QString input;           // a file on standard input, as the command line hands its files
    bool inputLeftOpen = false;
};

Conditions on(machine::Processors processors) {
    Conditions conditions;
    conditions.processors = processors;
    return conditions;
}

// The reader as the programs start it, on the machine asked for. The wait bounds a hang only:
// the reader's own limits end every reading within 20 s.
ReaderRun runReader(const QStringList& args, const Conditions& conditions) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!conditions.loggingRules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QString::fromLatin1(conditions.loggingRules));
    else
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
    p.setProcessEnvironment(env);
    if (!conditions.input.isEmpty())
        p.setStandardInputFile(conditions.input);
    p.setChildProcessModifier([conditions] {
        if (!machine::become(conditions.processors))
            ::_exit(120);
        if (conditions.addressSpace > 0) {
            const rlimit memory{conditions.addressSpace, conditions.addressSpace};
            ::setrlimit(RLIMIT_AS, &memory);
        }
    });
    p.start(QStringLiteral(MARQUETRIX_READER), args);
    ReaderRun run;
    if (!p.waitForStarted(30000))
        return run;
    if (!conditions.inputLeftOpen)
        p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

QString codesOf(const QString& text) {
    QStringList codes;
    for (const additives::FoundAdditive& additive : additives::AnalyseIngredients(text))
        codes << additive.codeName();
    return codes.join(u' ');
}

bool underAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

// A white picture of the size and format with the code in its middle, a third of it wide.
QImage withCode(QSize size, QImage::Format format) {
    QImage picture(size, format);
    picture.fill(Qt::white);
    codepictures::placeCode(picture, codepictures::drawn("EAN-13", "4601234567893", 4),
                            QPointF(size.width() / 2.0, size.height() / 2.0), size.width() / 3.0);
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(machine::Processors)

class TestReaderLimits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void largeLabel_data();
    void largeLabel();
    void largestPictures_data();
    void largestPictures();
    void pictureBeyondMemory();
    void waitingReaderAnswers();
    void libraryMessages_data();
    void libraryMessages();
    void problemsInWords_data();
    void problemsInWords();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
    QString m_label;
    QString m_deepPhoto;
};

QString TestReaderLimits::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void TestReaderLimits::initTestCase() {
    QVERIFY(m_dir.isValid());
    // 10,920 x 3,276: 36 megapixels, the label photographed close up at full size.
    labels::Look close;
    close.scale = 7.8;
    m_label = writeFile(QStringLiteral("label.png"), labels::encoded(labels::draw(close), "PNG"));
    // 8,100 x 6,050 at 16 bits a channel: 49 megapixels, 392 MB decoded.
    m_deepPhoto = writeFile(QStringLiteral("deep.png"),
                            labels::encoded(withCode({8100, 6050}, QImage::Format_RGBA64), "PNG"));
}

void TestReaderLimits::largeLabel_data() {
    QTest::addColumn<machine::Processors>("processors");
    QTest::newRow("two processors") << machine::Processors::Two;
    QTest::newRow("every processor here") << machine::Processors::All;
    if (machine::CanRefuseThreads)
        QTest::newRow("no thread can start") << machine::Processors::NoThreads;
}

void TestReaderLimits::largeLabel() {
    QFETCH(machine::Processors, processors);
    const ReaderRun run = runReader({"text", m_label}, on(processors));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith("text\n"), run.out.constData());
    QCOMPARE(codesOf(QString::fromUtf8(run.out.mid(5))),
             QStringLiteral("E330 E211 E202 E120 E951 E440"));
}

// Where no thread can start, as the hardest case: every picture within 50 megapixels is read.
void TestReaderLimits::largestPictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("6000 x 6000 colour PNG")
        << writeFile("square.png",
                     labels::encoded(withCode({6000, 6000}, QImage::Format_RGB32), "PNG"))
        << "barcode" << QByteArray(Code);
    QTest::newRow("49 megapixels, colour PNG")
        << writeFile("colour.png",
                     labels::encoded(withCode({8100, 6050}, QImage::Format_RGB32), "PNG"))
        << "barcode" << QByteArray(Code);
    QTest::newRow("49 megapixels, 16-bit PNG") << m_deepPhoto << "barcode" << QByteArray(Code);
    QTest::newRow("49 megapixels, 16-bit PNG, from standard input")
        << m_deepPhoto << "barcode -" << QByteArray(Code);
    QImage transparent = withCode({7000, 7000}, QImage::Format_ARGB32);
    QTest::newRow("7000 x 7000 with transparency")
        << writeFile("transparent.png", labels::encoded(transparent, "PNG")) << "barcode"
        << QByteArray(Code);
}

void TestReaderLimits::largestPictures() {
    QFETCH(QString, file);
    QFETCH(QString, request);
    QFETCH(QByteArray, answer);
    if (!machine::CanRefuseThreads)
        QSKIP("threads cannot be refused on this processor's system calls");
    Conditions conditions = on(machine::Processors::NoThreads);
    QStringList args = request.split(u' ');
    if (args.last() == u"-")
        conditions.input = file;
    else
        args << file;
    const ReaderRun run = runReader(args, conditions);
    QCOMPARE(run.out, answer);
    QCOMPARE(run.status, 0);
}

// Decoded, the 16-bit photo takes 392 MB: with the reader's memory held to 600 MB (by whoever
// starts it) that does not fit, and it says so instead of "cannot be read".
void TestReaderLimits::pictureBeyondMemory() {
    if (underAddressSanitizer())
        QSKIP("the address sanitizer's shadow memory rules out an address-space limit");
    Conditions conditions;
    conditions.addressSpace = rlim_t(600) << 20;
    const ReaderRun run = runReader({"barcode", m_deepPhoto}, conditions);
    QCOMPARE(run.out, QByteArray("none memory-limit\n"));
    QCOMPARE(run.status, 0);
}

// A reader that waits for a picture that never comes uses no processor time: its own wall
// clock ends the wait, with an answer, before the caller's 20 s.
void TestReaderLimits::waitingReaderAnswers() {
    Conditions conditions;
    conditions.inputLeftOpen = true;
    const ReaderRun run = runReader({"barcode", "-"}, conditions);
    QCOMPARE(run.out, QByteArray("none time-limit\n"));
    QCOMPARE(run.status, 0);
}

// libpng's complaint about a cut-off picture is the reader's log at the info level: not on
// standard error unless the log's rules ask for it.
void TestReaderLimits::libraryMessages_data() {
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<bool>("told");
    QTest::newRow("by default") << QByteArray() << false;
    QTest::newRow("the reader's info asked for")
        << QByteArray("marquetrix.reader.info=true") << true;
    QTest::newRow("warnings only") << QByteArray("marquetrix.*.warning=true") << false;
}

void TestReaderLimits::libraryMessages() {
    QFETCH(QByteArray, rules);
    QFETCH(bool, told);
    const QByteArray png = labels::encoded(labels::draw({}), "PNG");
    const QString cut = writeFile(QStringLiteral("cut.png"), png.left(png.size() / 2));
    Conditions conditions;
    conditions.loggingRules = rules;
    const ReaderRun run = runReader({"text", cut}, conditions);
    QCOMPARE(run.out, QByteArray("none unreadable\n"));
    QCOMPARE(run.err.contains("marquetrix.reader: library: libpng"), told);
    QVERIFY2(told || !run.err.contains("libpng"), run.err.constData());
}

void TestReaderLimits::problemsInWords_data() {
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("words");
    const int none = int(pictures::Failure::None);
    QTest::newRow("a code") << QByteArray(Code) << none << QString();
    QTest::newRow("a text") << QByteArray("text\nE330\n") << none << QString();
    QTest::newRow("no code") << QByteArray("none no-code\n") << none << QString();
    QTest::newRow("no text") << QByteArray("none no-text\n") << none << QString();
    QTest::newRow("too large")
        << QByteArray("none too-large\n") << none
        << "Картинка слишком велика: читаются картинки до 50 мегапикселей и 200 МБ.";
    QTest::newRow("vector")
        << QByteArray("none vector\n") << none
        << "Это векторный рисунок (SVG): читаются только растровые картинки и фотографии.";
    QTest::newRow("unreadable")
        << QByteArray("none unreadable\n") << none
        << "Картинку не удалось прочитать: это не картинка, или файл повреждён.";
    QTest::newRow("its time limit")
        << QByteArray("none time-limit\n") << none
        << "Чтение картинки остановлено: оно заняло больше отведённых 20 секунд.";
    QTest::newRow("its memory limit")
        << QByteArray("none memory-limit\n") << none
        << "Картинку не удалось прочитать: ей не хватило отведённой памяти (1 ГБ).";
    QTest::newRow("a reason unknown here")
        << QByteArray("none gone-fishing\n") << none << "Программа чтения картинок не дала ответа.";
    QTest::newRow("stopped after its time")
        << QByteArray() << int(pictures::Failure::TimedOut)
        << "Чтение картинки остановлено: оно заняло больше отведённых 20 секунд.";
    QTest::newRow("crashed") << QByteArray() << int(pictures::Failure::Crashed)
                             << "Программа чтения картинок завершилась аварийно.";
    QTest::newRow("not started") << QByteArray() << int(pictures::Failure::NotStarted)
                                 << "Не удаётся запустить программу чтения картинок.";
    QTest::newRow("silent") << QByteArray() << int(pictures::Failure::NoAnswer)
                            << "Программа чтения картинок не дала ответа.";
}

void TestReaderLimits::problemsInWords() {
    QFETCH(QByteArray, output);
    QFETCH(int, failed);
    QFETCH(QString, words);
    pictures::Answer answer;
    if (failed == int(pictures::Failure::None)) {
        answer = pictures::ParseAnswer(output);
    } else {
        answer.failed = pictures::Failure(failed);
    }
    QCOMPARE(pictures::ReadingProblem(answer), words);
}

QTEST_MAIN(TestReaderLimits)
#include "test_reader_limits.moc"
