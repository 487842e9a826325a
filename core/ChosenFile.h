#pragma once

#include <QByteArrayView>
#include <QString>

// Writing a file at a path the user chose (in a save dialog or on the command line): a BMP
// picture, a PDF printout.
namespace fileio {

// Writes the bytes at the path, replacing an existing file only once the new one is complete:
// on failure the old file stays as it was and nothing else is left. A link there is followed
// and its target replaced, like any desktop program; a replaced file keeps its permissions. A
// target that is neither a regular file nor a new name (a named pipe, a device, a socket) is
// refused before anything is opened, with NotRegularFile (FileErrors.h). Returns 0, the system
// error number, or NotRegularFile.
[[nodiscard]] int writeChosenFile(const QString& path, QByteArrayView bytes);

} // namespace fileio
