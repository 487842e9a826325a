#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The country prefix table and the lookups that split a code into its parts. Every lookup
// reads the table variant built for the selected code type.
namespace barcodes {

// " 30 31 ... 37": a space and the two-digit form of each number from first to last.
QString FromTo(int first, int last);

// The 97 rows; the EAN-8 variant differs in rows 0 and 1 only.
QStringList Baza(int type);

// Name of a row: the text after its first "-", trimmed.
QString RowName(const QString& row);

// Number of the first row holding " <prefix> ", or -2.
int FindCode(const QStringList& baza, const QString& prefix);

// The prefix of the code read as a number (three digits tried before two), or -2.
int GetCountry13(const QStringList& baza, const QString& code);

// Name of the row holding the country value in two-digit form; empty when none does.
QString GetCountryName13(const QStringList& baza, int country);

// Maker code after the prefix, so that prefix and maker make 7 (EAN-13) or 5 (EAN-8)
// digits; empty when the prefix is unknown.
QString GetProductor13(const QStringList& baza, const QString& code);
QString GetProductor8(const QStringList& baza, const QString& code);

// The table ready for many lookups, as a run over a long list of codes needs: the row of every
// two- and three-digit prefix is found once, so a lookup reads it instead of searching the rows.
// Each lookup over the index answers what the same lookup over its rows does.
class PrefixIndex {
public:
    explicit PrefixIndex(QStringList baza);
    const QStringList& rows() const { return m_rows; }

private:
    friend int FindCode(const PrefixIndex& index, const QString& prefix);

    QStringList m_rows;
    std::array<int, 100> m_two{};    // "00" to "99"
    std::array<int, 1000> m_three{}; // "000" to "999"
};

int FindCode(const PrefixIndex& index, const QString& prefix);
int GetCountry13(const PrefixIndex& index, const QString& code);
QString GetCountryName13(const PrefixIndex& index, int country);
QString GetProductor13(const PrefixIndex& index, const QString& code);
QString GetProductor8(const PrefixIndex& index, const QString& code);

// Product code: 8th to 12th character (EAN-13), 6th and 7th (EAN-8).
QString GetProduct13(const QString& code);
QString GetProduct8(const QString& code);

// The range list of the generation page: one entry per row, its name, 100 spaces and the
// row number, in the list's sort order.
QStringList RangeEntries(const QStringList& baza);

// Row number read back from a range entry: its last 4 characters without spaces.
int RangeRow(const QString& entry);

// The prefixes of a row as written there, up to its first "-".
QStringList RowPrefixes(const QString& row);

// The prefix list of the generation page: the prefixes of row `row` sorted as texts (one
// row's prefixes have one length, so this is numeric order); empty for a row not in the table.
QStringList RangePrefixes(const QStringList& baza, int row);

// Sort order of the range list: case-blind, punctuation and digits before letters, Latin
// before Cyrillic, Cyrillic in Russian alphabetical order.
bool RussianLess(const QString& a, const QString& b);

} // namespace barcodes
