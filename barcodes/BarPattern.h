#pragma once

#include "barcodes/BarcodeType.h"

#include <QString>

// Module strings of EAN-13, EAN-8 and UPC-12 symbols: one character per module, "0" light,
// "1" dark, "2" dark at guard height.
namespace barcodes {

// Pattern of a digit in number set "A", "B" or "C" (7 modules), or the guard with that marker
// in set "X" (1 start, 2 centre, 3 end); empty otherwise.
QString DigitModules(int digit, const QString& set);

// Parity pattern of the left half of an EAN-13 code, chosen by its first digit.
QString ParityPattern(int digit);

QString Ean13Modules(const QString& code); // 95 modules
QString Ean8Modules(const QString& code);  // 67 modules
QString Upc12Modules(const QString& code); // 95 modules, outer digits at guard height

// The modules of a code of the type: its first 13, 8 or 12 characters.
QString Modules(BarcodeType type, const QString& code);

// Every "1" turned into "2".
QString RaisedToGuards(const QString& modules);

} // namespace barcodes
