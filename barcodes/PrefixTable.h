#pragma once

#include "barcodes/BarcodeType.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The country prefix table and the lookups that split a code into its parts. Every lookup
// reads the table variant built for the selected code type.
namespace barcodes {

// " 30 31 ... 37": a space and the two-digit form of each number from first to last.
QString PrefixRun(int first, int last);

// The 97 rows; the EAN-8 variant differs in rows 0 and 1 only.
QStringList PrefixRows(BarcodeType type);

// The rows ready for lookups: the row of every two- and three-digit prefix is found once, so a
// lookup reads it instead of searching the rows, as a run over a long list of codes needs.
class PrefixIndex {
public:
    explicit PrefixIndex(QStringList rows);
    const QStringList& rows() const { return m_rows; }

    // Number of the first row holding " <prefix> ", or -2.
    int rowOf(const QString& prefix) const;

private:
    QStringList m_rows;
    std::array<int, 100> m_two{};    // "00" to "99"
    std::array<int, 1000> m_three{}; // "000" to "999"
};

// The table of the type, built once for the program's life.
const PrefixIndex& PrefixTable(BarcodeType type);

// Name of a row: the text after its first "-", trimmed.
QString RowName(const QString& row);

// The prefix of the code read as a number (three digits tried before two), or -2.
int CountryPrefix(const PrefixIndex& table, const QString& code);

// Name of the row holding the country value in two-digit form; empty when none does.
QString CountryName(const PrefixIndex& table, int country);

// Maker code after the prefix, so that prefix and maker make 7 (EAN-13) or 5 (EAN-8)
// digits; empty when the prefix is unknown.
QString MakerCode13(const PrefixIndex& table, const QString& code);
QString MakerCode8(const PrefixIndex& table, const QString& code);

// Product code: 8th to 12th character (EAN-13), 6th and 7th (EAN-8).
QString ProductCode13(const QString& code);
QString ProductCode8(const QString& code);

// The rows in the order of the range list: by name, in the list's sort order.
std::vector<int> RangeOrder(const PrefixIndex& table);

// The prefixes of a row as written there, up to its first "-".
QStringList RowPrefixes(const QString& row);

// The prefix list of the generation page: the prefixes of row `row` sorted as texts (one
// row's prefixes have one length, so this is numeric order); empty for a row not in the table.
QStringList RangePrefixes(const PrefixIndex& table, int row);

// Sort order of the range list: case-blind, punctuation and digits before letters, Latin
// before Cyrillic, Cyrillic in Russian alphabetical order.
bool RussianLess(const QString& a, const QString& b);

} // namespace barcodes
