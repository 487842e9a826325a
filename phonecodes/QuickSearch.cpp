#include "phonecodes/QuickSearch.h"

#include "phonecodes/CodeTable.h"
#include "phonecodes/SearchPattern.h"

namespace phonecodes {

int QuickFind(const CodeTable& table, const QString& typed, int field) {
    if (table.rowCount() == 0)
        return -1;
    const SearchPattern pattern(QuickSearchPattern(typed));
    // A text that forms no valid pattern goes to the first row.
    return pattern.isValid() ? table.findFirst(pattern, field) : 0;
}

QList<int> QuickFindAll(const CodeTable& table, const QString& typed, int field) {
    const SearchPattern pattern(QuickSearchPattern(typed));
    return pattern.isValid() ? table.findAll(pattern, field) : QList<int>();
}

} // namespace phonecodes
