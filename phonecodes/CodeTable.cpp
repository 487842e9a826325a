#include "phonecodes/CodeTable.h"

#include "phonecodes/Folding.h"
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

// Texts compared as upper-cased, each character as it is read: no upper-cased copy of the
// table is kept.
int compareUpper(QStringView a, QStringView b) {
    const int primary = compareBy(a, b, [](char16_t c) {
        const char16_t u = UpperChar(c);
        return u == Io ? Ie : unsigned(u);
    });
    if (primary != 0)
        return primary;
    return compareBy(a, b, [](char16_t c) {
        const char16_t u = UpperChar(c);
        return u == Io ? Ie * 2u + 1u : u * 2u;
    });
}

// The first four characters in primary order packed into one number: most comparisons of
// the sort end here. A shorter text is padded with zeros and so comes first.
quint64 prefixKey(QStringView text) {
    quint64 key = 0;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = i < text.size() ? UpperChar(text[i].unicode()) : 0;
        key = (key << 16) | (c == Io ? Ie : c);
    }
    return key;
}

} // namespace

CodeTable::CodeTable(Records records, const std::vector<OtherNames>& names)
    : m_records(std::move(records)) {
    const int rows = m_records.rowCount();
    // Counted first, so that the keys and their text are allocated once, at their size.
    // The table's text grows by the shown names once, not name by name.
    size_t keyCount = 0;
    qsizetype keyLength = 0, shownLength = 0;
    for (const OtherNames& n : names) {
        keyCount += size_t(n.found.size()) + 1;
        shownLength += n.shown.size();
        keyLength += n.shown.size(); // about the size of the texts they stand for
        for (const QString& text : n.found)
            keyLength += text.size();
    }
    m_keys.reserve(keyCount);
    m_records.text.reserve(m_records.text.size() + shownLength);
    QString keyText;
    keyText.reserve(keyLength);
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
        entries[r] = {prefixKey(m_records.value(int(r), field)), int(r)};
    // The table row decides last, so the order is total and a plain sort is stable.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const QStringView exactA = m_records.value(a.row, field);
        const QStringView exactB = m_records.value(b.row, field);
        const int byUpper = compareUpper(exactA, exactB);
        if (byUpper != 0)
            return byUpper < 0;
        if (exactA != exactB)
            return exactA < exactB;
        return a.row < b.row;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        m_order[i] = entries[i].row;
        m_position[size_t(entries[i].row)] = int(i);
    }
}

bool CodeTable::rowMatches(const SearchPattern& pattern, int tableRow, int field,
                           QString& folded) const {
    // Folded into the caller's room as it is compared: the table keeps no folded copy.
    const QStringView value = m_records.value(tableRow, field);
    if (!value.isEmpty() && !pattern.mayStartWith(FoldChar(value[0].unicode())))
        return keyMatches(pattern, tableRow, field);
    folded.resize(value.size());
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < value.size(); ++i)
        out[i] = FoldChar(value[i].unicode());
    return pattern.matches(folded) || keyMatches(pattern, tableRow, field);
}

bool CodeTable::keyMatches(const SearchPattern& pattern, int tableRow, int field) const {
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
    QString folded;
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (rowMatches(pattern, m_order[i], field, folded))
            return int(i);
    }
    return -1;
}

QList<int> CodeTable::findAll(const SearchPattern& pattern, int field) const {
    QList<int> rows;
    if (field < 0 || field >= fieldCount())
        return rows;
    QString folded;
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (rowMatches(pattern, m_order[i], field, folded))
            rows.append(int(i));
    }
    return rows;
}

} // namespace phonecodes
