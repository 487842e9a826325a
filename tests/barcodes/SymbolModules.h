#pragma once

// Three symbols module by module, worked out by hand from the EAN/UPC symbology of
// ISO/IEC 15420:2009 (the GS1 General Specifications, 5.2.1.2.1, give the same patterns): each
// digit in number set A, B or C (Table 1), the sets of the left half of EAN-13 chosen by its
// leading digit (Table 3), the normal guard bar pattern 101 at both ends and the centre guard
// pattern 01010. "0" light, "1" dark, "2" dark at guard height.

#include <QString>

namespace symbols {

// The groups of a symbol, written apart for reading.
inline QString modules(const char* groups) {
    return QString::fromLatin1(groups).remove(u' ');
}

// EAN-13 4601234567893: leading 4, left half 6 0 1 2 3 4 in sets A B A A B B, right half
// 5 6 7 8 9 3 in set C.
inline const QString Ean13_4601234567893 =
    modules("202  0101111 0100111 0011001 0010011 0100001 0011101  02020  "
            "1001110 1010000 1000100 1001000 1110100 1000010  202");

// EAN-8 46012340: 4 6 0 1 in set A, 2 3 4 0 in set C.
inline const QString Ean8_46012340 =
    modules("202  0100011 0101111 0001101 0011001  02020  1101100 1000010 1011100 1110010  202");

// UPC-A 012345678905: the EAN-13 symbol of 0012345678905 (leading 0: the whole left half in
// set A), its first and last symbol characters at guard height as UPC-A is printed.
inline const QString Upc12_012345678905 =
    modules("202  0002202 0011001 0010011 0111101 0100011 0110001  02020  "
            "1010000 1000100 1001000 1110100 1110010 2002220  202");

} // namespace symbols
