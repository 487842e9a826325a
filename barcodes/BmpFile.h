#pragma once

#include <QImage>
#include <QString>

namespace barcodes {

struct WriteResult {
    int error = 0;       // errno of the failed step; 0 on success
    QString description; // that error's reason, in Russian ("нет места на диске")
    bool ok() const { return error == 0; }
};

// Writes the picture as a BMP file, replacing an existing file only once the new one is
// complete: on failure the old file stays as it was and nothing else is left. The path is the
// user's own choice (in the save dialog or on the command line), so a link there is followed and
// its target replaced, like any desktop program; a replaced file keeps its permissions.
[[nodiscard]] WriteResult writeBmpFile(const QImage& picture, const QString& path);

} // namespace barcodes
