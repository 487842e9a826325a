#pragma once

#include <QString>

// Module strings of EAN-13, EAN-8 and UPC-12 symbols: one character per module, "0" light,
// "1" dark, "2" dark at guard height.
namespace barcodes {

// Pattern of a digit in number set "A", "B" or "C" (7 modules), or the guard with that marker
// in set "X" (1 start, 2 centre, 3 end); empty otherwise.
QString GetZnak(int digit, const QString& set);

// Parity pattern of the left half of an EAN-13 code, chosen by its first digit.
QString GetNabor(int digit);

QString Ean13toBool(const QString& code); // 95 modules
QString Ean8toBool(const QString& code);  // 67 modules
QString UPCtoBool(const QString& code);   // 95 modules, outer digits at guard height

// Every "1" turned into "2".
QString OneToTwo(const QString& modules);

} // namespace barcodes
