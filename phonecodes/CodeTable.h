#pragma once

#include "phonecodes/RecordReader.h"

#include <QList>
#include <vector>

namespace phonecodes {

class SearchPattern;

// The rows of one telephone list in display order. The rows are kept as read; the display
// order is a permutation over them, and every text has an upper-cased copy for the quick
// search and the sort.
class CodeTable {
public:
    CodeTable() = default;
    // Shown in table order until sortBy() is called.
    explicit CodeTable(Records records);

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

    // The first row in display order whose upper-cased field matches, or -1.
    int findFirst(const SearchPattern& pattern, int field) const;
    // Every row in display order whose upper-cased field matches.
    QList<int> findAll(const SearchPattern& pattern, int field) const;

private:
    // A value's place in a text laid out like the table's own.
    QStringView piece(const QString& laidOut, int tableRow, int field) const {
        const Records::Span s =
            m_records.spans[size_t(tableRow) * size_t(fieldCount()) + size_t(field)];
        return QStringView(laidOut).mid(s.offset, s.length);
    }

    Records m_records;
    QString m_upper; // the table's text upper-cased, laid out like it
    std::vector<int> m_order;
    std::vector<int> m_position; // inverse of m_order
    int m_sortField = -1;
};

} // namespace phonecodes
