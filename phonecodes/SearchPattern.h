#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace phonecodes {

// A wildcard pattern matched against a whole text, character by character:
//   ?        any one character
//   *        any run of characters, also none
//   #        any one digit 0-9
//   [list]   any one character of the list; a-z inside is a range by character code
//   [!list]  any one character not in the list
// Anything else matches itself. No case folding: callers upper-case both sides.
class SearchPattern {
public:
    explicit SearchPattern(QStringView pattern);

    // False for a "[" without its "]" and for a range whose first character comes after
    // its last; such a pattern matches nothing.
    bool isValid() const { return m_valid; }
    bool matches(QStringView text) const;
    // False when no text beginning with c can match: a quick test before a text is folded.
    bool mayStartWith(char16_t c) const {
        return !m_elements.empty() && m_elements.front().kind == Element::Literal
                   ? m_valid && m_elements.front().ch == c
                   : m_valid;
    }

private:
    struct Element {
        enum Kind { Literal, AnyChar, Digit, AnyRun, Set } kind;
        char16_t ch = 0;      // Literal
        bool negated = false; // Set
        int firstRange = 0;   // Set: its ranges in m_ranges
        int rangeCount = 0;
    };
    struct Range {
        char16_t first, last;
    };

    bool parseList(QStringView pattern, qsizetype& pos);
    bool matchesOne(const Element& e, char16_t c) const;

    std::vector<Element> m_elements;
    std::vector<Range> m_ranges; // of each set: sorted, merged, none touching the next
    qsizetype m_fixedLength = 0; // characters taken by the elements other than "*"
    bool m_hasRun = false;       // whether there is a "*"
    bool m_valid = true;
};

// Upper case, one character for one (simple case mapping), so that both the table's texts
// and the typed text fold the same way; Cyrillic ё/Ё included.
QString UpperCase(QStringView text);

// The text the search compares: upper case, with the letters a Russian keyboard lacks read as
// the ones typed for them (Ё as Е; Ukrainian І and Ї as И, Є as Е), one character for one.
QString SearchFold(QStringView text);

// The pattern the quick search uses for a typed text: blanks trimmed, folded as above, "*" added.
QString QuickSearchPattern(const QString& typed);

} // namespace phonecodes
