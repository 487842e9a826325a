#pragma once

#include "phonecodes/RecordReader.h"

#include <QList>
#include <QStringList>
#include <vector>

namespace phonecodes {

class SearchPattern;

// Names a row is shown and found by besides the text of one of its fields.
struct OtherNames {
    int row = 0; // in the table as read
    int field = 0;
    QString shown;     // shown and sorted in place of the field's text, which is still found
    QStringList found; // further texts the search finds the row by
};

// The rows of one telephone list in display order. The rows are kept as read; the display
// order is a permutation over them. The sort and the quick search upper-case and fold each
// character as they compare it, so the table holds its text once.
class CodeTable {
public:
    CodeTable() = default;
    // Shown in table order until sortBy() is called. Names for rows or fields the records do
    // not have are ignored.
    explicit CodeTable(Records records, const std::vector<OtherNames>& names = {});

    int rowCount() const { return int(m_order.size()); }
    int fieldCount() const { return m_records.fieldCount; }
    // The text of a field (0-based) of the row shown at displayRow.
    QStringView text(int displayRow, int field) const {
        return m_records.value(m_order[size_t(displayRow)], field);
    }
    // The row's place in the table as read.
    int tableRow(int displayRow) const { return m_order[size_t(displayRow)]; }
    int displayRow(int tableRow) const { return m_position[size_t(tableRow)]; }

    // Orders the rows ascending by the field's text without regard to case (Ё with Е);
    // equal texts keep their order by exact text, then their table order.
    void sortBy(int field);
    int sortField() const { return m_sortField; }

    // The first row in display order whose field, or one of its other names, matches when
    // folded (SearchFold), or -1.
    int findFirst(const SearchPattern& pattern, int field) const;
    // Every such row in display order.
    QList<int> findAll(const SearchPattern& pattern, int field) const;

private:
    struct Key {
        int row, field;
        Records::Span span; // in m_keyText
    };

    // `folded` is room the caller keeps between rows.
    bool rowMatches(const SearchPattern& pattern, int tableRow, int field, QString& folded) const;
    // Whether one of the row's other names for the field matches.
    bool keyMatches(const SearchPattern& pattern, int tableRow, int field) const;

    Records m_records;
    QString m_keyText;           // the other names, folded
    std::vector<Key> m_keys;     // by table row
    std::vector<int> m_firstKey; // per table row, its first key; one more at the end
    std::vector<int> m_order;
    std::vector<int> m_position; // inverse of m_order
    int m_sortField = -1;
};

} // namespace phonecodes
