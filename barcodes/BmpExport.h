#pragma once

#include "barcodes/BmpFile.h"

#include <QImage>
#include <QString>

class QWidget;

namespace barcodes {

// "Сохранить как BMP": asks for a file name (proposing `code` + ".bmp") and writes the
// picture there; a failure is reported in a message box. Cancelling does nothing.
void SavePicture(QWidget* owner, const QString& code, const QImage& picture);

} // namespace barcodes
