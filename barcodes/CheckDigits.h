#pragma once

#include "core/Text.h"

#include <QString>

// Check sums, check digits and input tests of EAN-13, EAN-8 and UPC-12 codes.
namespace barcodes {

// True when every character is an ASCII digit; true for the empty text.
bool IsAllDigits(const QString& text);

// Trimmed text, with "0" put in front when exactly one character remains.
QString TwoDigitForm(const QString& text);

// Value of the character at a 1-based position: 0 for anything but "0".."9" or past the end.
int DigitAt(const QString& code, int position);

// Weighted sums modulo 10; 0 means the check digit matches.
int ControlSum13(const QString& code);
int ControlSum8(const QString& code);

// Check digit, "0".."9", for the first 12 (EAN-13) or 7 (EAN-8) characters.
QString CheckDigitEan13(const QString& code);
QString CheckDigitEan8(const QString& code);

// Result texts of the decoding page.
inline const QString TextGenuine = QStringLiteral("Подлинный");
inline const QString TextCounterfeit = QStringLiteral("Поддельный");
inline const QString TextNotSupported = QStringLiteral("Не поддерживается");
inline const QString TextNoInformation = QStringLiteral("Нет сведений");
inline const QString TextUnderLicence = QStringLiteral(" (изготовлен по лицензии)");

// Why eight digits are no genuine UPC-E, or neither a genuine EAN-8 nor a genuine UPC-E.
inline const QString TextUpcECheckDigit = QStringLiteral("контрольная цифра должна быть %1");
inline const QString TextUpcEFirstDigit =
    QStringLiteral("Код UPC-E начинается с 0: другой первой цифры у него не бывает");
inline const QString TextUpcENoUpcA =
    QStringLiteral("Такие цифры не сокращают никакой код UPC-A: это не UPC-E");
inline const QString TextNeitherEan8NorUpcE =
    QStringLiteral("Контрольная цифра не сходится ни как у EAN-8, ни как у UPC-E");

} // namespace barcodes
