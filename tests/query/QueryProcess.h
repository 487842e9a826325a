#pragma once

// Runs marquetrix-query as a script would: arguments, bytes on standard input, and what comes
// back. It runs without a display: the platform named in the environment does not exist.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct QueryRun {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

inline QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    return env;
}

inline QueryRun runQuery(const QStringList& args, const QByteArray& input = QByteArray(),
                         const QString& program = QStringLiteral(MARQUETRIX_QUERY)) {
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(program, args);
    QueryRun run;
    if (!p.waitForStarted(30000))
        return run;
    // Write in pieces while reading, so that a large input cannot stall on a full pipe.
    qsizetype written = 0;
    while (written < input.size()) {
        const qint64 n = p.write(input.constData() + written,
                                 qMin<qsizetype>(input.size() - written, 64 * 1024));
        if (n < 0)
            break;
        written += n;
        p.waitForBytesWritten(30000);
        run.out += p.readAllStandardOutput();
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return run;
    run.out += p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}
