#include "phonecodes/SearchPattern.h"

#include "phonecodes/Folding.h"

#include <algorithm>

namespace phonecodes {

SearchPattern::SearchPattern(QStringView pattern) {
    qsizetype pos = 0;
    while (pos < pattern.size()) {
        const char16_t c = pattern[pos].unicode();
        switch (c) {
        case u'?':
            m_elements.push_back({Element::AnyChar});
            ++pos;
            break;
        case u'#':
            m_elements.push_back({Element::Digit});
            ++pos;
            break;
        case u'*':
            // A run of stars is one star.
            if (m_elements.empty() || m_elements.back().kind != Element::AnyRun)
                m_elements.push_back({Element::AnyRun});
            ++pos;
            break;
        case u'[':
            if (!parseList(pattern, pos)) {
                m_valid = false;
                m_elements.clear();
                m_ranges.clear();
                return;
            }
            break;
        default:
            m_elements.push_back({Element::Literal, c});
            ++pos;
        }
    }
    for (const Element& e : m_elements) {
        if (e.kind == Element::AnyRun)
            m_hasRun = true;
        else
            ++m_fixedLength;
    }
}

// pos stands on "["; on success it is moved past the closing "]".
bool SearchPattern::parseList(QStringView pattern, qsizetype& pos) {
    const qsizetype close = pattern.indexOf(u']', pos + 1);
    if (close < 0)
        return false;
    QStringView list = pattern.mid(pos + 1, close - pos - 1);
    pos = close + 1;

    Element set{Element::Set};
    if (list.startsWith(u'!')) {
        set.negated = true;
        list = list.mid(1);
    }
    if (list.isEmpty()) {
        // "[]" stands for no character at all; "[!]" for any one character.
        if (set.negated)
            m_elements.push_back({Element::AnyChar});
        return true;
    }
    set.firstRange = int(m_ranges.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const char16_t first = list[i].unicode();
        // A hyphen between two characters makes a range; at either end it is itself.
        if (i + 2 < list.size() && list[i + 1] == u'-') {
            const char16_t last = list[i + 2].unicode();
            if (last < first)
                return false;
            m_ranges.push_back({first, last});
            i += 2;
        } else {
            m_ranges.push_back({first, first});
        }
    }
    // Sorted and merged, so that a character is looked up in logarithmic time however long
    // the list is typed ("[" and a hundred thousand characters take one range or a few).
    const auto first = m_ranges.begin() + set.firstRange;
    std::sort(first, m_ranges.end(),
              [](const Range& a, const Range& b) { return a.first < b.first; });
    auto merged = first;
    for (auto r = first + 1; r < m_ranges.end(); ++r) {
        if (r->first <= merged->last + 1)
            merged->last = std::max(merged->last, r->last);
        else
            *++merged = *r;
    }
    m_ranges.erase(merged + 1, m_ranges.end());
    set.rangeCount = int(m_ranges.size()) - set.firstRange;
    m_elements.push_back(set);
    return true;
}

bool SearchPattern::matchesOne(const Element& e, char16_t c) const {
    switch (e.kind) {
    case Element::Literal:
        return c == e.ch;
    case Element::AnyChar:
        return true;
    case Element::Digit:
        return c >= u'0' && c <= u'9';
    case Element::Set: {
        const auto begin = m_ranges.begin() + e.firstRange;
        const auto end = begin + e.rangeCount;
        // The last range starting at or before c is the only one that may hold it.
        const auto after = std::upper_bound(
            begin, end, c, [](char16_t ch, const Range& r) { return ch < r.first; });
        const bool inList = after != begin && c <= (after - 1)->last;
        return inList != e.negated;
    }
    case Element::AnyRun:
        break;
    }
    return false;
}

bool SearchPattern::matches(QStringView text) const {
    if (!m_valid)
        return false;
    // Every element but "*" takes exactly one character: a text shorter than their count (or,
    // without a "*", of another length) cannot match, and a long pattern costs nothing more.
    if (text.size() < m_fixedLength || (!m_hasRun && text.size() != m_fixedLength))
        return false;
    // So on a mismatch it is enough to let the last "*" take one more character and retry
    // from there: the work per text is bounded by its length squared.
    const size_t n = size_t(text.size());
    const size_t m = m_elements.size();
    size_t t = 0, p = 0;
    size_t starP = m, starT = 0;
    while (t < n) {
        if (p < m && m_elements[p].kind == Element::AnyRun) {
            starP = p++;
            starT = t;
        } else if (p < m && matchesOne(m_elements[p], text[t].unicode())) {
            ++p;
            ++t;
        } else if (starP < m) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < m && m_elements[p].kind == Element::AnyRun)
        ++p;
    return p == m;
}

QString UpperCase(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const char16_t* src = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = UpperChar(src[i]);
    return out;
}

QString SearchFold(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const char16_t* src = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = FoldChar(src[i]);
    return out;
}

QString QuickSearchPattern(const QString& typed) {
    qsizetype first = 0, last = typed.size();
    while (first < last && typed[first] == u' ')
        ++first;
    while (last > first && typed[last - 1] == u' ')
        --last;
    return SearchFold(QStringView(typed).mid(first, last - first)) + u'*';
}

} // namespace phonecodes
