#pragma once

#include "barcodes/BarcodeType.h"

#include <QString>
#include <array>

// Decoding a typed code: what the decoding page shows, worked out without a window.
namespace barcodes {

class PrefixIndex;

struct DecodeResult {
    // UpcE when the code was judged as a UPC-E: asked for so, or 8 digits that fail as an EAN-8
    // but are a genuine UPC-E.
    BarcodeType type = BarcodeType::Ean13;
    bool licence = false; // the chevron mark: the product was made under licence
    // False when the code has the wrong length or holds anything but digits; the texts below
    // are then empty.
    bool valid = false;
    int digits = 0; // the digit count the type asks for, named in the input message
    QString code;   // the typed text without its leading and trailing spaces
    QString country;
    QString maker;
    QString product;
    QString verdict; // TextGenuine or TextCounterfeit
    bool genuine = false;
    // For a UPC-E: the UPC-A it stands for, which the country, maker, product and verdict are
    // of; empty otherwise.
    QString upcA;
    // What the short form stands for ("UPC-E 04963406 = UPC-A 049000006346"), or why 8 digits
    // are neither a genuine EAN-8 nor a genuine UPC-E; empty otherwise.
    QString note;
};

// Captions of the type and of the four result rows, as the page and the printout show them.
inline const QString TypeCaption = QStringLiteral("Тип штрих-кода:");
inline const std::array<QString, 4> ResultCaptions{
    QStringLiteral("Страна-производитель:"), QStringLiteral("Код компании-производителя:"),
    QStringLiteral("Код товара:"), QStringLiteral("Подлинность кода:")};

// Decodes a code of the given type with the prefix table of that type. Eight digits decoded as
// an EAN-8 that fail its check but are a genuine UPC-E are decoded as that UPC-E.
[[nodiscard]] DecodeResult Decode(BarcodeType type, const QString& typed, bool licence,
                                  const PrefixIndex& table);
// The same with the program's table of the type (PrefixTable).
[[nodiscard]] DecodeResult Decode(BarcodeType type, const QString& typed, bool licence);

// "Введите код из <digits> цифр, не содержащий пробелов и букв!"
QString DecodeInputMessage(int digits);

// Title of the input messages of both pages.
inline const QString InputErrorTitle = QStringLiteral("Ошибка ввода");

} // namespace barcodes
