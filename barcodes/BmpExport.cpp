#include "barcodes/BmpExport.h"

#include "barcodes/Logging.h"
#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "core/FileErrors.h"

namespace barcodes {

void SavePicture(QWidget* owner, const QString& code, const QImage& picture) {
    filedialog::SaveRequest request;
    request.title = QStringLiteral("Сохранить изображение");
    request.filter = QStringLiteral("Изображение BMP (*.bmp)");
    request.defaultSuffix = QStringLiteral("bmp");
    request.proposedName = code + QStringLiteral(".bmp");
    request.confirmOverwrite = true;
    const QString path = filedialog::getSaveFileName(request, owner);
    if (path.isEmpty())
        return;
    const WriteResult result = writeBmpFile(picture, path);
    if (result.ok())
        return;
    // The log keeps the path and the system's own wording, as a warning that is always shown.
    qCWarning(lcBarcodes, "Picture not saved to %s: %s", qUtf8Printable(path),
              fileio::isSystemError(result.error) ? qUtf8Printable(qt_error_string(result.error))
                                                  : "not a regular file");
    const QString number =
        fileio::isSystemError(result.error)
            ? QStringLiteral("Ошибка ") + QString::number(result.error) + QStringLiteral(":\r\n")
            : QString();
    msgbox::show(number + fileio::writeFailureText(path, result.error), msgbox::Buttons::Ok,
                 msgbox::Icon::Critical, msgbox::AppTitle, owner);
}

} // namespace barcodes
