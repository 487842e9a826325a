#include "barcodes/Compose.h"

#include "barcodes/CheckDigits.h"

namespace barcodes {

int MakerTotal(BarcodeType type) {
    return type == BarcodeType::Ean8 ? 5 : 7;
}

int ProductLength(BarcodeType type) {
    return type == BarcodeType::Ean8 ? 2 : 5;
}

int MakerLength(BarcodeType type, const QString& prefix) {
    return MakerTotal(type) - int(prefix.size());
}

ComposeResult Compose(BarcodeType type, const QString& prefix, const QString& maker,
                      const QString& product) {
    const auto fits = [](const QString& text, int length) {
        return text.size() == length && IsAllDigits(text);
    };
    const int makerLength = MakerLength(type, prefix);
    if (!fits(maker, makerLength))
        return {ComposeError::Maker, makerLength, QString()};
    const int productLength = ProductLength(type);
    if (!fits(product, productLength))
        return {ComposeError::Product, productLength, QString()};

    const QString a = prefix + maker + product;
    const QString code =
        type == BarcodeType::Ean8 ? a.left(7) + CheckDigitEan8(a) : a.left(12) + CheckDigitEan13(a);
    return {ComposeError::None, 0, code};
}

QString ComposeInputMessage(ComposeError error, int length) {
    QString field;
    switch (error) {
    case ComposeError::None:
        return QString();
    case ComposeError::Maker:
        field = QStringLiteral("Код компании-производителя");
        break;
    case ComposeError::Product:
        field = QStringLiteral("Код продукта");
        break;
    }
    // Two apostrophes on each side of the field name, not a double quote.
    return QStringLiteral("Введите в поле ''") + field + QStringLiteral("'' код из ") +
           QString::number(length) + QStringLiteral(" цифр, не содержащий пробелов и букв!");
}

} // namespace barcodes
