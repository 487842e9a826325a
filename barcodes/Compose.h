#pragma once

#include "barcodes/BarcodeType.h"

#include <QString>

// Composing a new code on the generation page, without a window: the field lengths, the
// input checks and the code completed with its check digit.
namespace barcodes {

// Digits of prefix and maker code together: 5 for EAN-8, 7 otherwise.
int MakerTotal(BarcodeType type);
// Digits of the product code: 2 for EAN-8, 5 otherwise.
int ProductLength(BarcodeType type);
// Digits the maker code takes after the chosen prefix.
int MakerLength(BarcodeType type, const QString& prefix);

// Which field failed the input check; the fields are checked in this order.
enum class ComposeError { None, Maker, Product };

struct ComposeResult {
    ComposeError error = ComposeError::None;
    int length = 0; // the digit count the failed field asks for
    QString code;   // prefix, maker, product and check digit; empty on error
    bool ok() const { return error == ComposeError::None; }
};

// Prefix, maker and product completed with the check digit: 13 digits, 8 for EAN-8. UPC-12
// composes as EAN-13, as the page would. A maker or product of the wrong length or with
// anything but digits is refused, naming the field.
[[nodiscard]] ComposeResult Compose(BarcodeType type, const QString& prefix, const QString& maker,
                                    const QString& product);

// "Введите в поле ''<field>'' код из <length> цифр, не содержащий пробелов и букв!";
// empty for ComposeError::None.
QString ComposeInputMessage(ComposeError error, int length);

} // namespace barcodes
