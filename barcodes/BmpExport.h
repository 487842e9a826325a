#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace barcodes {

struct WriteResult {
    int error = 0;       // errno of the failed step; 0 on success
    QString description; // the system's description of that error
    bool ok() const { return error == 0; }
};

// Writes the picture as a BMP file, replacing an existing file only once the new one is
// complete: on failure the old file stays as it was and nothing else is left. The path is the
// user's own choice from the save dialog, so a link there is followed and its target replaced,
// like any desktop program; a replaced file keeps its permissions.
[[nodiscard]] WriteResult writeBmpFile(const QImage& picture, const QString& path);

// "Сохранить как BMP": asks for a file name (proposing `code` + ".bmp") and writes the
// picture there; a failure is reported in a message box. Cancelling does nothing.
void SavePicture(QWidget* owner, const QString& code, const QImage& picture);

} // namespace barcodes
