#pragma once

#include <QString>

// The per-user settings store: an INI file per application in the user's config folder
// (~/.config/<app>/<app>.ini), one group per section. Key names match without regard to
// case, as the program has always expected.
namespace settings {

// The stored text of the key, or defaultValue when no case-variant of the key exists.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());

// Stores value under exactly this key name, replacing every case-variant of it.
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// The file the application's settings live in.
QString settingsFile(const QString& appName);

} // namespace settings
