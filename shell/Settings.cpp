#include "shell/Settings.h"

#include "shell/Logging.h"

#include <QSettings>

namespace settings {
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    store.beginGroup(section);
    const QStringList keys = store.childKeys();
    for (const QString& k : keys) {
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return store.value(k).toString();
    }
    return defaultValue;
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    store.beginGroup(section);
    const QStringList keys = store.childKeys();
    for (const QString& k : keys) {
        if (k != key && k.compare(key, Qt::CaseInsensitive) == 0)
            store.remove(k);
    }
    store.setValue(key, value);
    store.sync();
    if (store.status() != QSettings::NoError)
        qCWarning(lcShell) << "the setting" << key << "could not be written to" << store.fileName();
}

QString settingsFile(const QString& appName) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName).fileName();
}

} // namespace settings
