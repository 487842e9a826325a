#include "barcodes/BmpExport.h"

#include "controls/FileDialog.h"
#include "controls/MessageBox.h"

#include <QBuffer>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace barcodes {
namespace {

WriteResult failure(int error) {
    return {error, qt_error_string(error)};
}

} // namespace

WriteResult writeBmpFile(const QImage& picture, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "BMP"))
        return failure(EIO);

    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failure(errno);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return failure(error);
        }
        data += n;
        left -= n;
    }
    if (::close(fd) != 0)
        return failure(errno);
    return {};
}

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
    if (!result.ok())
        msgbox::show(QStringLiteral("Ошибка ") + QString::number(result.error) +
                         QStringLiteral(":\r\n") + result.description,
                     msgbox::Buttons::Ok, msgbox::Icon::Critical, msgbox::AppTitle, owner);
}

} // namespace barcodes
