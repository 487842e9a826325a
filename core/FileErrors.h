#pragma once

#include <QString>

// Failures of file operations told to the user in Russian, whatever the system's language.
// The window and the command-line tool say the same words for the same failure.
namespace fileio {

enum class Access { Read, Write };

// Not a system error number: the file is a named pipe, a device or a socket, where a picture
// is neither read from nor saved to (opening one may wait for ever, writing one may never end).
// Messages that show a system error's number show none for it.
inline constexpr int NotRegularFile = 0x10000;
inline bool isSystemError(int error) {
    return error != 0 && error != NotRegularFile;
}

// The reason for a system error number, e.g. "нет места на диске" for ENOSPC; a few read
// differently for reading and writing ("файл не найден", "такой папки нет"). The system's own
// text for a number without a Russian one.
QString reasonText(int error, Access access);

// "Не удалось записать файл «path»: нет места на диске."
QString writeFailureText(const QString& path, int error);

} // namespace fileio
