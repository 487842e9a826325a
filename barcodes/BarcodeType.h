#pragma once

#include <QString>
#include <array>
#include <optional>

namespace barcodes {

// The code types, in the order the type list shows them; UPC-E, read from pictures and found
// among typed 8 digits, is judged as the UPC-12 it stands for and is not in the list.
enum class BarcodeType { Ean13, Ean8, Upc12, UpcE };

inline constexpr std::array<BarcodeType, 3> AllTypes{BarcodeType::Ean13, BarcodeType::Ean8,
                                                     BarcodeType::Upc12};

// "EAN-13", "EAN-8", "UPC-12", "UPC-E".
QString TypeName(BarcodeType type);

// The type of that name, in any case; nothing for another name.
std::optional<BarcodeType> TypeNamed(const QString& name);

// Digits of a code of the type, check digit included: 13, 8, 12 or 8.
int DigitCount(BarcodeType type);

// The type a code of this many characters has: 13 EAN-13, 8 EAN-8, 12 UPC-12; any other
// length is judged as EAN-13, the window's first type.
BarcodeType TypeForLength(qsizetype length);

} // namespace barcodes
