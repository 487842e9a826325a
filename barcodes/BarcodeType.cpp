#include "barcodes/BarcodeType.h"

namespace barcodes {

QString TypeName(BarcodeType type) {
    switch (type) {
    case BarcodeType::Ean13:
        return QStringLiteral("EAN-13");
    case BarcodeType::Ean8:
        return QStringLiteral("EAN-8");
    case BarcodeType::Upc12:
        return QStringLiteral("UPC-12");
    case BarcodeType::UpcE:
        return QStringLiteral("UPC-E");
    }
    return QString();
}

std::optional<BarcodeType> TypeNamed(const QString& name) {
    for (BarcodeType type :
         {BarcodeType::Ean13, BarcodeType::Ean8, BarcodeType::Upc12, BarcodeType::UpcE})
        if (QString::compare(name, TypeName(type), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}

int DigitCount(BarcodeType type) {
    switch (type) {
    case BarcodeType::Ean13:
        return 13;
    case BarcodeType::Ean8:
        return 8;
    case BarcodeType::Upc12:
        return 12;
    case BarcodeType::UpcE:
        return 8;
    }
    return 0;
}

BarcodeType TypeForLength(qsizetype length) {
    switch (length) {
    case 8:
        return BarcodeType::Ean8;
    case 12:
        return BarcodeType::Upc12;
    default:
        return BarcodeType::Ean13;
    }
}

} // namespace barcodes
