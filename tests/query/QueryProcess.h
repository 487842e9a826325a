#pragma once

// Runs marquetrix-query as a script would: arguments, bytes on standard input, and what comes
// back. It runs without a display: the platform named in the environment does not exist.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <sys/resource.h>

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

// Limits a run may be held to, so that a fault that would take forever or eat the machine's
// memory ends the run (status -1) instead: far above what a sound run needs. 0: no limit.
struct RunBounds {
    int cpuSeconds = 0;
    rlim_t addressSpace = 0; // bytes; ignored under the address sanitizer, which maps terabytes
};

inline QueryRun runQuery(const QStringList& args, const QByteArray& input = QByteArray(),
                         const QString& program = QStringLiteral(MARQUETRIX_QUERY),
                         RunBounds bounds = {}) {
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    if (bounds.cpuSeconds > 0 || bounds.addressSpace > 0) {
        p.setChildProcessModifier([bounds] {
            if (bounds.cpuSeconds > 0) {
                const rlimit cpu{rlim_t(bounds.cpuSeconds), rlim_t(bounds.cpuSeconds)};
                ::setrlimit(RLIMIT_CPU, &cpu);
            }
#if !defined(__SANITIZE_ADDRESS__)
            if (bounds.addressSpace > 0) {
                const rlimit memory{bounds.addressSpace, bounds.addressSpace};
                ::setrlimit(RLIMIT_AS, &memory);
            }
#endif
        });
    }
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
