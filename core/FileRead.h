#pragma once

#include <QIODevice>
#include <QString>

class QFile;

// Reading a file that the user named (on the command line, in an open dialog).
namespace fileio {

// Opens the file at path for reading into `file`, which then owns the descriptor. A folder is
// refused (EISDIR), though the system would open it. Returns 0 or the system error number, the
// reason of this very open, not of a second try.
[[nodiscard]] int openForReading(QFile& file, const QString& path,
                                 QIODevice::OpenMode mode = QIODevice::ReadOnly);
// The same by the name's bytes as the system gave them (a command line's): a name that is no
// UTF-8 is found too.
[[nodiscard]] int openForReading(QFile& file, const QByteArray& name,
                                 QIODevice::OpenMode mode = QIODevice::ReadOnly);

} // namespace fileio
