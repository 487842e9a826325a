#pragma once

#include <QList>
#include <QString>

// The quick search of the telephone lists: a typed text matched, wildcards and all, against the
// start of one field of every row, in the order the rows are shown.
namespace phonecodes {

class CodeTable;

// The display row the quick search selects: the first whose field matches the typed text
// followed by anything; the first row when the text forms no valid pattern; -1 when no row
// matches (or the table is empty).
[[nodiscard]] int QuickFind(const CodeTable& table, const QString& typed, int field);

// Every display row whose field matches, in display order; none for a text that forms no
// valid pattern.
QList<int> QuickFindAll(const CodeTable& table, const QString& typed, int field);

} // namespace phonecodes
