#pragma once

#include <QByteArrayView>
#include <QString>

// Writing files so that a failure part-way leaves nothing broken behind.
namespace fileio {

// Writes every byte to the descriptor, resuming after interruptions and short writes.
// Returns 0 or the system error number.
[[nodiscard]] int writeAll(int fd, QByteArrayView bytes);

struct ReplaceOptions {
    unsigned createMode = 0600; // permissions of a new file, before the umask
    bool keepMode = false;      // a replaced regular file passes its permissions on
    bool sync = false;          // the data reaches the disk before the file takes its name
};

// Writes the bytes to a new file beside `path` and renames it onto `path`: the path then holds
// either what it held before or all of the bytes, never a part. Whatever stands at the path (a
// link included) is replaced, not written through. On failure the new file is removed.
// Returns 0 or the system error number.
[[nodiscard]] int replaceFile(const QString& path, QByteArrayView bytes,
                              const ReplaceOptions& options = {});

} // namespace fileio
