#pragma once

#include "shell/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

// CTest gives every test its own XDG_CONFIG_HOME; run by hand, a test makes one of its own,
// so it never reads or writes the user's real settings.
inline const bool privateConfigReady = [] {
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    }
    return true;
}();

// Writes the settings file as raw INI text, the way another program (or an older version)
// may have left it.
inline bool writeStore(const QByteArray& ini) {
    const QString path = settings::settingsFile(QStringLiteral("Orvel_Programming"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(ini);
    // QSettings reloads a file only when its size or time changed; give every write its own
    // time so equal-sized rows written within a millisecond are not taken for the old file.
    static int writes = 0;
    return f.setFileTime(QDateTime::currentDateTime().addSecs(++writes),
                         QFileDevice::FileModificationTime);
}

inline void clearStore() {
    writeStore(QByteArray());
}

// The keys of the Marquetrix group as they stand in the file.
inline QStringList storedKeys() {
    QSettings store(settings::settingsFile(QStringLiteral("Orvel_Programming")),
                    QSettings::IniFormat);
    store.beginGroup(QStringLiteral("Marquetrix"));
    return store.childKeys();
}
