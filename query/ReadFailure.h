#pragma once

#include <QString>

namespace query {

// Why the file cannot be opened for reading, in Russian: "файл не найден", "это папка",
// "нет прав на чтение" and the like; the system's own text for rare failures.
QString ReadFailureReason(const QString& path);

} // namespace query
