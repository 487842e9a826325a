#include "phonecodes/CodeTable.h"

#include "phonecodes/SearchPattern.h"

#include <algorithm>
#include <numeric>

namespace phonecodes {

namespace {

// Ё sorts with Е, as in Russian dictionaries; only where the texts are otherwise equal does Е
// come first. Every other character sorts by its code.
constexpr char16_t Io = 0x0401, Ie = 0x0415;

template <typename Weight> int compareBy(QStringView a, QStringView b, Weight weight) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned wa = weight(a[i].unicode()), wb = weight(b[i].unicode());
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compareUpper(QStringView a, QStringView b) {
    const int primary = compareBy(a, b, [](char16_t c) { return c == Io ? Ie : unsigned(c); });
    if (primary != 0)
        return primary;
    return compareBy(a, b, [](char16_t c) { return c == Io ? Ie * 2u + 1u : c * 2u; });
}

// The first four characters in primary order packed into one number: most comparisons of
// the sort end here. A shorter text is padded with zeros and so comes first.
quint64 prefixKey(QStringView upper) {
    quint64 key = 0;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = i < upper.size() ? upper[i].unicode() : 0;
        key = (key << 16) | (c == Io ? Ie : c);
    }
    return key;
}

} // namespace

CodeTable::CodeTable(Records records, const std::vector<OtherNames>& names)
    : m_records(std::move(records)) {
    const int rows = m_records.rowCount();
    QString keyText;
    auto addKey = [&](int row, int field, QStringView text) {
        m_keys.push_back({row, field, {qint32(keyText.size()), qint32(text.size())}});
        keyText += text;
    };
    for (const OtherNames& n : names) {
        if (n.row < 0 || n.row >= rows || n.field < 0 || n.field >= fieldCount())
            continue;
        Records::Span& span =
            m_records.spans[size_t(n.row) * size_t(fieldCount()) + size_t(n.field)];
        const QString own = m_records.value(n.row, n.field).toString();
        if (!n.shown.isEmpty() && n.shown != own) {
            addKey(n.row, n.field, own);
            span = {qint32(m_records.text.size()), qint32(n.shown.size())};
            m_records.text += n.shown;
        }
        for (const QString& text : n.found)
            addKey(n.row, n.field, text);
    }
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key& a, const Key& b) { return a.row < b.row; });
    m_firstKey.assign(size_t(rows) + 1, 0);
    for (const Key& k : m_keys)
        ++m_firstKey[size_t(k.row) + 1];
    std::partial_sum(m_firstKey.begin(), m_firstKey.end(), m_firstKey.begin());

    // One character for one: the upper-cased and folded values lie where the values do.
    m_upper = UpperCase(m_records.text);
    m_folded = SearchFold(m_records.text);
    m_keyText = SearchFold(keyText);
    m_order.resize(size_t(rows));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_position = m_order;
}

void CodeTable::sortBy(int field) {
    if (field < 0 || field >= fieldCount())
        return;
    m_sortField = field;
    struct Entry {
        quint64 prefix;
        int row;
    };
    std::vector<Entry> entries(m_order.size());
    for (size_t r = 0; r < entries.size(); ++r)
        entries[r] = {prefixKey(piece(m_upper, int(r), field)), int(r)};
    // The table row decides last, so the order is total and a plain sort is stable.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int byUpper =
            compareUpper(piece(m_upper, a.row, field), piece(m_upper, b.row, field));
        if (byUpper != 0)
            return byUpper < 0;
        const QStringView exactA = m_records.value(a.row, field);
        const QStringView exactB = m_records.value(b.row, field);
        if (exactA != exactB)
            return exactA < exactB;
        return a.row < b.row;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        m_order[i] = entries[i].row;
        m_position[size_t(entries[i].row)] = int(i);
    }
}

bool CodeTable::rowMatches(const SearchPattern& pattern, int tableRow, int field) const {
    if (pattern.matches(piece(m_folded, tableRow, field)))
        return true;
    for (int k = m_firstKey[size_t(tableRow)]; k < m_firstKey[size_t(tableRow) + 1]; ++k) {
        const Key& key = m_keys[size_t(k)];
        if (key.field == field &&
            pattern.matches(QStringView(m_keyText).mid(key.span.offset, key.span.length)))
            return true;
    }
    return false;
}

int CodeTable::findFirst(const SearchPattern& pattern, int field) const {
    if (field < 0 || field >= fieldCount())
        return -1;
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (rowMatches(pattern, m_order[i], field))
            return int(i);
    }
    return -1;
}

QList<int> CodeTable::findAll(const SearchPattern& pattern, int field) const {
    QList<int> rows;
    if (field < 0 || field >= fieldCount())
        return rows;
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (rowMatches(pattern, m_order[i], field))
            rows.append(int(i));
    }
    return rows;
}

} // namespace phonecodes
