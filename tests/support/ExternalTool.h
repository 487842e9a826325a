#pragma once

// Independent programs that tests read their results back with (poppler's PDF tools).

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool haveTool(const char* name) {
    return !QStandardPaths::findExecutable(QLatin1String(name)).isEmpty();
}

// What the program writes to its standard output; empty when it fails or hangs.
inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
