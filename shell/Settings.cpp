#include "shell/Settings.h"

#include "shell/Logging.h"

#include <QFile>
#include <QSettings>
#include <QStringDecoder>

namespace settings {
namespace {

// Whether the file's text is INI as people and programs write it: UTF-8 lines, each empty, a
// comment, a [section] or a key=value. Qt's reader takes almost anything and writes back an
// escaped rendering of it, so a file that is no INI would be lost in its own rewrite.
bool isIniText(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') ? !line.endsWith(u']') : line.indexOf(u'=') <= 0)
            return false;
    }
    return true;
}

// A settings file that is no INI is kept aside as <file>.bad (an older one replaced) before a
// fresh file is written, so whatever it held can still be looked at.
void keepAsideIfNoIni(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    if (isIniText(bytes))
        return;
    const QString bad = path + QStringLiteral(".bad");
    QFile::remove(bad);
    if (QFile::rename(path, bad))
        qCWarning(lcShell) << "the settings file" << path << "is no INI file; kept aside as" << bad;
    else
        qCWarning(lcShell) << "the settings file" << path << "is no INI file and cannot be moved";
}

// Whether the file, as it stands on disk, has the line key=value in [section]. Read by hand:
// Qt's settings objects share what they hold in memory, written or not.
bool fileHolds(const QString& path, const QString& section, const QString& key,
               const QString& value) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString header = u'[' + section + u']';
    const QString entry = key + u'=' + value;
    bool inSection = false;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'['))
            inSection = line == header;
        else if (inSection && line == entry)
            return true;
    }
    return false;
}

} // namespace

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
    keepAsideIfNoIni(settingsFile(appName));
    QSettings store(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    store.beginGroup(section);
    const QStringList keys = store.childKeys();
    for (const QString& k : keys) {
        if (k != key && k.compare(key, Qt::CaseInsensitive) == 0)
            store.remove(k);
    }
    store.setValue(key, value);
    store.sync();
    if (store.status() == QSettings::NoError)
        return;
    // Qt may report trouble with the folder around a link (its lock file) although the value
    // went through the link; only a value that is not in the file was not written.
    if (!fileHolds(store.fileName(), section, key, value))
        qCWarning(lcShell) << "the setting" << key << "could not be written to" << store.fileName();
}

QString settingsFile(const QString& appName) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName).fileName();
}

} // namespace settings
