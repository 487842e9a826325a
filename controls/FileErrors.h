#pragma once

#include <QString>

// Failures of file operations told to the user in Russian: what went wrong and with which
// file, whatever the system's language.
namespace fileio {

// The reason for a system error number, e.g. "нет места на диске" for ENOSPC; the system's
// own text for a number without a Russian one.
QString ReasonText(int error);

// "Не удалось записать файл «path»: нет места на диске."
QString WriteFailureText(const QString& path, int error);

} // namespace fileio
