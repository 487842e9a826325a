#pragma once

#include <QChar>

namespace phonecodes {

// One character upper-cased, one for one (simple case mapping). QChar::toUpper() is slow on
// long texts; the tables are Latin and Cyrillic, so those take a short way and everything
// else asks the Unicode tables.
inline char16_t UpperChar(char16_t c) {
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
    if (c >= 0x0430 && c <= 0x044F) // а..я
        return char16_t(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F) // ѐ..џ, ё among them
        return char16_t(c - 0x50);
    const char32_t u = QChar::toUpper(char32_t(c));
    return u <= 0xFFFF ? char16_t(u) : c;
}

// One character as the search compares it: upper case, with the letters a Russian keyboard
// lacks read as the ones typed for them (Ё and Є as Е, І and Ї as И).
inline char16_t FoldChar(char16_t c) {
    switch (const char16_t u = UpperChar(c)) {
    case 0x0401:       // Ё
    case 0x0404:       // Є
        return 0x0415; // Е
    case 0x0406:       // І
    case 0x0407:       // Ї
        return 0x0418; // И
    default:
        return u;
    }
}

} // namespace phonecodes
