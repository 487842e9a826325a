#include "barcodes/BmpFile.h"

#include "core/ChosenFile.h"
#include "core/FileErrors.h"

#include <QBuffer>
#include <cerrno>

namespace barcodes {
namespace {

WriteResult failure(int error) {
    return {error, fileio::reasonText(error, fileio::Access::Write)};
}

} // namespace

WriteResult writeBmpFile(const QImage& picture, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "BMP"))
        return failure(EIO);

    const int error = fileio::writeChosenFile(path, bytes);
    return error == 0 ? WriteResult{} : failure(error);
}

} // namespace barcodes
