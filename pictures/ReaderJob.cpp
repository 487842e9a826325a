#include "pictures/ReaderJob.h"

#include "pictures/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace pictures {
namespace {

QString& programOverride() {
    static QString path;
    return path;
}

int& timeLimitOverride() {
    static int ms = 0;
    return ms;
}

// Starts the process; the picture's bytes, if any, go to its standard input, or the open file.
void launch(QProcess& process, const char* request, const PictureSource& source) {
    // The reader's log lines join the program's own.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString what = source.path.isEmpty() ? QStringLiteral("-") : source.path;
    // Handed over as it is: a file opened without waiting, or the caller's own input. A copy
    // of it, since QProcess puts its own standard input in place before the modifier runs.
    int handed = -1;
    if (source.descriptor >= 0) {
        handed = ::fcntl(source.descriptor, F_DUPFD_CLOEXEC, 3);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setChildProcessModifier([handed] {
            if (handed < 0 || ::dup2(handed, STDIN_FILENO) < 0)
                ::_exit(127);
        });
    }
    process.start(ReaderProgram(), {QString::fromLatin1(request), what});
    if (handed >= 0)
        ::close(handed);
    if (source.path.isEmpty() && source.descriptor < 0)
        process.write(source.bytes);
    process.closeWriteChannel();
}

Answer failure(Failure kind, const QString& why) {
    Answer answer;
    answer.failure = why;
    answer.failed = kind;
    return answer;
}

// The answer of a process that has ended by itself.
Answer answerOf(QProcess& process, qint64 maxOutput) {
    if (process.exitStatus() == QProcess::CrashExit) {
        const int signal = process.exitCode();
        // The reader's time limits end it by these when it cannot answer for them itself.
        const bool time = signal == SIGXCPU || signal == SIGALRM;
        return failure(time ? Failure::TimedOut : Failure::Crashed,
                       QStringLiteral("the reader %1 (signal %2)")
                           .arg(time ? QStringLiteral("reached its time limit")
                                     : QStringLiteral("crashed or was killed"))
                           .arg(signal));
    }
    const QByteArray output = process.read(maxOutput);
    if (process.exitCode() != 0)
        return failure(Failure::NoAnswer,
                       QStringLiteral("the reader ended with status %1").arg(process.exitCode()));
    return ParseAnswer(output);
}

Answer notStarted(const QProcess& process) {
    return failure(Failure::NotStarted, QStringLiteral("the reader %1 could not start: %2")
                                            .arg(ReaderProgram(), process.errorString()));
}

Answer timedOut() {
    return failure(Failure::TimedOut,
                   QStringLiteral("the reader was stopped after %1 ms").arg(TimeLimit()));
}

Answer talker() {
    return failure(Failure::NoAnswer, QStringLiteral("the reader wrote too much"));
}

} // namespace

QString ReaderProgram() {
    if (!programOverride().isEmpty())
        return programOverride();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                           QStringLiteral(MARQUETRIX_READER_RELATIVE));
}

void SetReaderProgram(const QString& path) {
    programOverride() = path;
}

void SetTimeLimit(int milliseconds) {
    timeLimitOverride() = milliseconds;
}

int TimeLimit() {
    return timeLimitOverride() > 0 ? timeLimitOverride() : DefaultTimeLimitMs;
}

ReaderJob::ReaderJob(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ReaderJob::onTimeOut);
}

ReaderJob::~ReaderJob() {
    cancel();
}

void ReaderJob::start(const char* request, const PictureSource& source) {
    cancel();
    m_process = new QProcess(this);
    // A reader that writes more than any answer is not listened to further.
    m_maxOutput = MaxAnswerBytes(request);
    connect(m_process, &QProcess::finished, this, &ReaderJob::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(notStarted(*m_process));
    });
    // Only the start of the answer matters; an endless talker is not kept in memory.
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
        if (m_process->bytesAvailable() > m_maxOutput)
            end(talker());
    });
    m_timer->start(TimeLimit());
    launch(*m_process, request, source);
}

void ReaderJob::cancel() {
    m_timer->stop();
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(1000);
    // It may be in the middle of telling us that it ended.
    m_process->deleteLater();
    m_process = nullptr;
}

bool ReaderJob::isRunning() const {
    return m_process != nullptr;
}

void ReaderJob::onFinished() {
    end(answerOf(*m_process, m_maxOutput));
}

void ReaderJob::onTimeOut() {
    end(timedOut());
}

void ReaderJob::end(Answer answer) {
    cancel();
    if (!answer.answered)
        qCWarning(lcReader).noquote() << answer.failure;
    Q_EMIT finished(answer);
}

Answer ReadPicture(const char* request, const PictureSource& source) {
    QProcess process;
    launch(process, request, source);
    if (!process.waitForStarted(TimeLimit())) {
        Answer answer = notStarted(process);
        qCWarning(lcReader).noquote() << answer.failure;
        return answer;
    }
    QElapsedTimer clock;
    clock.start();
    // Waiting in slices keeps an endless talker out of memory as the window's job does.
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(100);
        const bool talks = process.bytesAvailable() > MaxAnswerBytes(request);
        if (talks || clock.elapsed() > TimeLimit()) {
            process.kill();
            process.waitForFinished(1000);
            const Answer answer = talks ? talker() : timedOut();
            qCWarning(lcReader).noquote() << answer.failure;
            return answer;
        }
    }
    const Answer answer = answerOf(process, MaxAnswerBytes(request));
    if (!answer.answered)
        qCWarning(lcReader).noquote() << answer.failure;
    return answer;
}

} // namespace pictures
