#pragma once

#include <QString>
#include <QStringList>

// Decoding a typed code: what the decoding page shows, worked out without a window.
namespace barcodes {

class PrefixIndex;

struct DecodeResult {
    // False when the code has the wrong length or holds anything but digits; the other
    // texts are then empty.
    bool valid = false;
    int digits = 0; // the digit count the type asks for, named in the input message
    QString code;   // the typed text without its leading and trailing spaces
    QString country;
    QString maker;
    QString product;
    QString verdict; // TextGenuine or TextCounterfeit
    bool genuine = false;
};

// Decodes a code of the given type with the prefix table `baza` built for that type (Baza).
// `licence` is the chevron mark: the product was made under licence.
[[nodiscard]] DecodeResult Decode(int type, const QString& typed, bool licence,
                                  const QStringList& baza);
// The same with the table's index, for decoding many codes.
[[nodiscard]] DecodeResult Decode(int type, const QString& typed, bool licence,
                                  const PrefixIndex& index);
// The same with a freshly built table.
[[nodiscard]] DecodeResult Decode(int type, const QString& typed, bool licence);

// "Введите код из <digits> цифр, не содержащий пробелов и букв!"
QString DecodeInputMessage(int digits);

// Title of the input messages of both pages.
inline const QString InputErrorTitle = QStringLiteral("Ошибка ввода");

} // namespace barcodes
