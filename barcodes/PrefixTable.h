#pragma once

#include "barcodes/BarcodeType.h"

#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <vector>

// The prefix table and the lookups that split a code into its parts. Every lookup reads the
// table variant built for the selected code type.
namespace barcodes {

// " 30 31 ... 37": a space and the two-digit form of each number from first to last.
QString PrefixRun(int first, int last);

// The row of the internal-use range, whatever the variant.
inline constexpr int InternalUseRow = 1;

// The rows, each " <prefix> <prefix> … - <name>". The prefixes have 2 to 7 digits (GS1's list
// assigns by three digits with exceptions down to seven). The EAN-8 variant keeps every row
// and name but holds only what GS1 lets a GTIN-8 begin with: 0 and 2 in the internal-use row,
// nothing from 977 on.
QStringList PrefixRows(BarcodeType type);

// The rows ready for lookups: the row of every prefix is found once, so a lookup reads it
// instead of searching the rows, as a run over a long list of codes needs.
class PrefixIndex {
public:
    explicit PrefixIndex(QStringList rows);
    const QStringList& rows() const { return m_rows; }

    // Number of the first row holding " <prefix> ", or -2.
    int rowOf(const QString& prefix) const;

    // True when the first three digits of a code decide its prefix: no longer prefix begins
    // with them. `head` is their value, 0 to 999.
    bool decidedByFirstThree(int head) const;

private:
    struct Longer {
        QString prefix;
        int row;
    };
    QStringList m_rows;
    std::array<int, 10> m_one{};     // "0" to "9"
    std::array<int, 100> m_two{};    // "00" to "99"
    std::array<int, 1000> m_three{}; // "000" to "999"
    std::vector<Longer> m_longer;    // 4 to 7 digits, by prefix
    std::bitset<1000> m_headsWithLonger;
};

// The table of the type, built once for the program's life.
const PrefixIndex& PrefixTable(BarcodeType type);

// Name of a row: the text after its first "-", trimmed.
QString RowName(const QString& row);

// The longest prefix of the table that the code begins with; empty when none.
QString CodePrefix(const PrefixIndex& table, const QString& code);

// Name of the row holding the prefix; empty when none does.
QString PrefixName(const PrefixIndex& table, const QString& prefix);

// Maker code after the prefix, so that prefix and maker make 7 (EAN-13) or 5 (EAN-8)
// digits; empty when the prefix is unknown or leaves no digit for it.
QString MakerCode13(const PrefixIndex& table, const QString& code);
QString MakerCode8(const PrefixIndex& table, const QString& code);

// Product code: 8th to 12th character (EAN-13), 6th and 7th (EAN-8).
QString ProductCode13(const QString& code);
QString ProductCode8(const QString& code);

// The rows of the range list in its order, by name: those with a prefix to offer.
std::vector<int> RangeOrder(const PrefixIndex& table);

// The prefixes of a row as written there, up to its first "-".
QStringList RowPrefixes(const QString& row);

// The prefix list of the generation page: the prefixes of row `row` that leave room for a
// maker code, sorted as texts (GS1's order); empty for a row not in the table.
QStringList RangePrefixes(const PrefixIndex& table, int row);

// A range's name as typed, for matching: without a leading star and surplus blanks, case
// folded, Latin letters that look like Cyrillic ones (the K of "*Kод") as those, ё as е.
QString RangeNameKey(const QString& name);

// The row of the range list whose name matches `name` by RangeNameKey; -1 when none does.
int RangeNamed(const PrefixIndex& table, const QString& name);

// Sort order of the range list: case-blind, punctuation and digits before letters, Latin
// before Cyrillic, Cyrillic in Russian alphabetical order.
bool RussianLess(const QString& a, const QString& b);

} // namespace barcodes
