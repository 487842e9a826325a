#include "phonecodes/CodeTable.h"

#include "phonecodes/SearchPattern.h"

#include <algorithm>
#include <numeric>

namespace phonecodes {

namespace {

// Ё sorts with Е, as in Russian dictionaries; only where the texts are otherwise equal does Е
// come first. Every other character sorts by its code.
constexpr char16_t Io = 0x0401, Ie = 0x0415;

inline unsigned primary(char16_t c) {
    return c == Io ? Ie : c;
}

inline unsigned secondary(char16_t c) {
    return c == Io ? Ie * 2u + 1u : c * 2u;
}

template <unsigned (*Weight)(char16_t)> int compareBy(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned wa = Weight(a[i].unicode()), wb = Weight(b[i].unicode());
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compareUpper(QStringView a, QStringView b) {
    const int byPrimary = compareBy<primary>(a, b);
    return byPrimary != 0 ? byPrimary : compareBy<secondary>(a, b);
}

} // namespace

CodeTable::CodeTable(Records records) : m_records(std::move(records)) {
    m_upper.reserve(m_records.values.size());
    for (const QString& v : m_records.values)
        m_upper.append(v.toUpper());
    m_order.resize(size_t(m_records.rowCount()));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_position = m_order;
}

void CodeTable::sortBy(int field) {
    if (field < 0 || field >= fieldCount())
        return;
    m_sortField = field;
    const int fields = fieldCount();
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const int byUpper = compareUpper(m_upper[a * fields + field], m_upper[b * fields + field]);
        if (byUpper != 0)
            return byUpper < 0;
        return m_records.value(a, field) < m_records.value(b, field);
    });
    for (size_t i = 0; i < m_order.size(); ++i)
        m_position[size_t(m_order[i])] = int(i);
}

int CodeTable::findFirst(const SearchPattern& pattern, int field) const {
    if (field < 0 || field >= fieldCount())
        return -1;
    const int fields = fieldCount();
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (pattern.matches(m_upper[m_order[i] * fields + field]))
            return int(i);
    }
    return -1;
}

} // namespace phonecodes
