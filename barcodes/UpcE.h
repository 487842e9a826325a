#pragma once

#include <QString>

// UPC-E: a GTIN-12 whose U.P.C. prefix is 0, its zeros suppressed into eight digits (the number
// system 0, six digits, the check digit of the GTIN-12). GS1 General Specifications (Release 18,
// 2.1.3.3): the reader or the program writes it out to its 12 digits again, by the rule of
// EN 797 (ISO/IEC 15420) that the function below follows.
namespace barcodes {

// The UPC-A that the eight digits of a UPC-E stand for, check digit included; empty when they
// are not eight ASCII digits beginning with 0, or spell a UPC-A that a UPC-E of other digits
// writes (EN 797, table 5: with a last digit of 3 the third is 3 to 9, with 4 the fourth is not
// 0, with 5 to 9 the fifth is not 0). The check digit is copied, not checked.
QString UpcAOfUpcE(const QString& upcE);

// True when the eight digits are a UPC-E whose check digit is right.
bool IsGenuineUpcE(const QString& upcE);

// "UPC-E 04963406 = UPC-A 049000006346".
QString UpcENaming(const QString& upcE, const QString& upcA);

} // namespace barcodes
