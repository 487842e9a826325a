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

// Writes the picture as a BMP file, replacing an existing file. The path is the user's own
// choice from the save dialog, so a link there is written through like any desktop program.
WriteResult writeBmpFile(const QImage& picture, const QString& path);

// "Сохранить как BMP": asks for a file name (proposing `code` + ".bmp") and writes the
// picture there; a failure is reported in a message box. Cancelling does nothing.
void SavePicture(QWidget* owner, const QString& code, const QImage& picture);

} // namespace barcodes
