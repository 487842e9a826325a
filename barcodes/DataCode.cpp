#include "barcodes/DataCode.h"

namespace barcodes {

QString DataCodeFormatName(const QString& format) {
    if (format == u"QRCode")
        return QStringLiteral("QR");
    if (format == u"Code128")
        return QStringLiteral("Code 128");
    return format;
}

} // namespace barcodes
