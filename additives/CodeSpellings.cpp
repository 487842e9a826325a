#include "additives/CodeSpellings.h"

#include <array>

namespace additives {
namespace {

// OCR reads a printed E as £ or € now and then.
bool isE(QChar c) {
    return c == u'E' || c == u'e' || c == u'Е' || c == u'е' || c == u'£' || c == u'€';
}

bool readsAsOne(QChar c) {
    return c == u'l' || c == u'I' || c == u'|';
}

// Where OCR puts a letter for a digit: O and o (Latin or Cyrillic) for 0, l, I and | for 1.
int digitValue(QChar c, bool* real) {
    *real = c >= u'0' && c <= u'9';
    if (*real)
        return c.unicode() - u'0';
    switch (c.unicode()) {
    case u'O':
    case u'o':
    case u'О':
    case u'о':
        return 0;
    case u'l':
    case u'I':
    case u'|':
        return 1;
    default:
        return -1;
    }
}

bool isSeparator(QChar c) {
    return c == u' ' || c == u'\u00A0' || c == u'-' || c == u'\u2010' || c == u'\u2011' ||
           c == u'\u2013' || c == u'.';
}

// a to h, with the Cyrillic look-alikes а, с, е; 0 for anything else.
int letterIndex(QChar c) {
    const char16_t u = c.toLower().unicode();
    if (u >= u'a' && u <= u'h')
        return u - u'a' + 1;
    switch (u) {
    case u'а':
        return 1;
    case u'с':
        return 3;
    case u'е':
        return 5;
    default:
        return 0;
    }
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber();
}

// The length of a Roman subkind (i to x) at the start of the text, 0 when there is none.
qsizetype romanLength(QStringView text) {
    static constexpr std::array<QStringView, 10> Numerals{u"viii", u"iii", u"vii", u"ii", u"iv",
                                                          u"vi",   u"ix",  u"i",   u"v",  u"x"};
    for (QStringView numeral : Numerals)
        if (text.startsWith(numeral, Qt::CaseInsensitive))
            return numeral.size();
    return 0;
}

// The end of a Roman subkind at pos, in parentheses or bare, standing alone; pos when none.
qsizetype afterSubkind(QStringView text, qsizetype pos) {
    const bool parenthesised = pos < text.size() && text[pos] == u'(';
    const qsizetype start = pos + (parenthesised ? 1 : 0);
    const qsizetype length = romanLength(text.mid(start));
    if (length == 0)
        return pos;
    qsizetype end = start + length;
    if (parenthesised) {
        if (end >= text.size() || text[end] != u')')
            return pos;
        return end + 1;
    }
    return end < text.size() && isWordCharacter(text[end]) ? pos : end;
}

// A letter a to h in parentheses at pos, "(е)" or "(a)": the code's letter written apart.
int parenthesisedLetter(QStringView text, qsizetype pos) {
    if (pos + 2 >= text.size() || text[pos] != u'(' || text[pos + 2] != u')')
        return 0;
    return letterIndex(text[pos + 1]);
}

// The code whose E stands at pos, if the characters after it make one.
bool readCode(QStringView text, qsizetype pos, Mention* out) {
    qsizetype i = pos + 1;
    if (i < text.size() && isSeparator(text[i]))
        ++i;
    qint64 number = 0;
    int digits = 0;
    int realDigits = 0;
    // OCR parts "E120" into "El 20": a 1 read as l or I, then a blank inside the number.
    if (i + 2 < text.size() && readsAsOne(text[i]) && text[i + 1] == u' ' &&
        text[i + 2].isDigit()) {
        number = 1;
        digits = 1;
        i += 2;
    }
    while (i < text.size()) {
        bool real = false;
        const int value = digitValue(text[i], &real);
        if (value < 0)
            break;
        number = number * 10 + value;
        ++digits;
        realDigits += real ? 1 : 0;
        ++i;
        if (digits > 4)
            return false;
    }
    if (realDigits < 2 || digits < 3 || (digits == 4 && number / 1000 != 1) || number < 100)
        return false;
    // A digit right after would make it a longer number: "E3301", "E33011".
    if (i < text.size() && text[i].isDigit())
        return false;

    int letter = 0;
    qsizetype end = afterSubkind(text, i);
    if (end == i && parenthesisedLetter(text, i) != 0 && afterSubkind(text, i) == i) {
        letter = parenthesisedLetter(text, i);
        end = afterSubkind(text, i + 3);
    } else if (end == i && i < text.size() && letterIndex(text[i]) != 0) {
        letter = letterIndex(text[i]);
        end = afterSubkind(text, i + 1);
        if (end == i + 1 && end < text.size() && isWordCharacter(text[end]))
            return false; // the start of a word glued on: "E330mg"
    } else if (end == i && i < text.size() && isWordCharacter(text[i])) {
        return false;
    }
    out->code = CodeValue::of(number, letter);
    out->position = pos;
    out->length = end - pos;
    return true;
}

} // namespace

void VisitWrittenCodes(QStringView text, const MentionVisitor& visit) {
    for (qsizetype pos = 0; pos < text.size(); ++pos) {
        if (!isE(text[pos]) || (pos > 0 && isWordCharacter(text[pos - 1])))
            continue;
        Mention code;
        if (readCode(text, pos, &code)) {
            pos += code.length - 1;
            visit(code);
        }
    }
}

std::vector<WrittenCode> FindWrittenCodes(QStringView text) {
    std::vector<WrittenCode> found;
    VisitWrittenCodes(text, [&](const Mention& code) {
        found.push_back(
            {code.code, code.position, text.mid(code.position, code.length).toString()});
    });
    return found;
}

} // namespace additives
