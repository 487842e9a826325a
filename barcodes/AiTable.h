#pragma once

#include <array>
#include <cstdint>
#include <vector>

// GS1 Application Identifiers as GS1's Barcode Syntax Dictionary lists them (AiTable.cpp is
// generated from it by tools/gs1-tables; see barcodes/GS1.md).
namespace barcodes::gs1 {

// Characters a part of a value may hold (GS1 General Specifications, 7.11): digits; the 82
// characters of CSET 82; the 39 of CSET 39 (A-Z, 0-9, #, -, /); the 64 of CSET 64 (A-Z, a-z,
// 0-9, -, _); a lone minus sign.
enum class CharSet : std::uint8_t { Digits, Cset82, Cset39, Cset64, Minus };

// One part of a value: at least `min` and at most `max` characters of one set; an optional
// part may be left out at the end of the value.
struct Component {
    CharSet set = CharSet::Digits;
    std::uint8_t min = 0;
    std::uint8_t max = 0;
    bool optional = false;
};

struct AiRow {
    const char* ai;       // "01", "3103", "8005"
    bool separator;       // a group separator (FNC1) must end the value unless it ends the string
    const char* format;   // as the dictionary writes it: "N2+N14", "N4+X..20"
    const char* pattern;  // the dictionary's expression for the value alone: "^(\d{14})$"
    const char* title;    // its English description
    const char* dateForm; // "YYMMDD", "YYMMDDhhmm", "YYMMDD[YYMMDD]" …; empty for other values
    std::uint8_t componentCount;
    std::array<Component, 4> components;
};

extern const std::array<AiRow, 536> AiRows;

} // namespace barcodes::gs1
