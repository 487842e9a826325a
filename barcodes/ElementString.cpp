#include "barcodes/ElementString.h"

#include "barcodes/ApplicationIdentifiers.h"
#include "barcodes/ElementChecks.h"

#include <QUrl>
#include <cstring>

namespace barcodes::gs1 {

namespace {

bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isSeparator(QChar c) {
    return c.unicode() == GroupSeparator || c.unicode() == VisibleGroupSeparator;
}

bool isOuterBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The symbology identifiers (ISO/IEC 15424) that scanners put before GS1 data: GS1 DataMatrix,
// GS1 QR Code, GS1-128, GS1 DataBar, GS1 Aztec.
constexpr const char16_t* Gs1Identifiers[] = {u"]d2", u"]Q3", u"]C1", u"]e0", u"]z1"};

bool startsWithIdentifier(QStringView text) {
    return text.size() >= 3 && text[0] == u']' && text[1].isLetter() && text[2].isDigit();
}

bool isGs1Identifier(QStringView text) {
    for (const char16_t* id : Gs1Identifiers) {
        if (text.startsWith(QStringView(id)))
            return true;
    }
    return false;
}

// The place of the text without its outer blanks, in the text as given.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

Span innerSpan(QStringView text) {
    Span s{0, text.size()};
    while (s.begin < s.end && isOuterBlank(text[s.begin]))
        ++s.begin;
    while (s.end > s.begin && isOuterBlank(text[s.end - 1]))
        --s.end;
    return s;
}

// The AI's first two, three or four digits, as many as stand there.
QString aiDigitsAt(QStringView text, qsizetype pos) {
    qsizetype end = pos;
    while (end < text.size() && end - pos < 4 && isDigit(text[end]))
        ++end;
    return text.mid(pos, end - pos).toString();
}

// Reads the elements of raw data: AIs and their values, a variable-length value ending at a
// group separator or at the end. `offset` is where `text` stands in the text as given.
void readRaw(QStringView text, qsizetype offset, ElementString& out) {
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (isSeparator(text[pos])) {
            // A separator after a value of fixed length is allowed; two in a row are not.
            if (pos == 0 || isSeparator(text[pos - 1])) {
                out.fault = Fault{offset + pos, DoubleSeparatorMessage(offset + pos), {}};
                return;
            }
            ++pos;
            continue;
        }
        const AiRow* row = AiAtStart(text.mid(pos));
        if (!row) {
            out.fault = Fault{
                offset + pos, UnknownAiMessage(aiDigitsAt(text, pos), text[pos], offset + pos), {}};
            return;
        }
        const qsizetype aiLength = qsizetype(std::strlen(row->ai));
        const qsizetype valueStart = pos + aiLength;
        qsizetype valueEnd = valueStart;
        if (!row->separator) {
            // A value of predefined length: no separator follows it.
            const qsizetype length = MaxValueLength(*row);
            while (valueEnd < text.size() && valueEnd - valueStart < length &&
                   !isSeparator(text[valueEnd]))
                ++valueEnd;
        } else {
            while (valueEnd < text.size() && !isSeparator(text[valueEnd]))
                ++valueEnd;
        }
        Element element{row, text.mid(valueStart, valueEnd - valueStart).toString(), offset + pos};
        if (auto fault =
                CheckValue(element, offset + valueStart,
                           valueEnd < text.size() ? ValueEnd::Separator : ValueEnd::EndOfText)) {
            out.fault = std::move(fault);
            return;
        }
        out.elements.append(std::move(element));
        pos = valueEnd;
    }
}

// Reads the bracketed form: "(AI)value" again and again. A value ends where a "(" opens two to
// four digits and a ")"; it may hold other parentheses.
void readBracketed(QStringView text, qsizetype offset, ElementString& out) {
    auto closeOf = [&](qsizetype open) -> qsizetype {
        qsizetype close = open + 1;
        while (close < text.size() && close - open <= 4 && isDigit(text[close]))
            ++close;
        const qsizetype digits = close - open - 1;
        return digits >= 2 && digits <= 4 && close < text.size() && text[close] == u')' ? close
                                                                                        : -1;
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (text[pos] == u' ' || isSeparator(text[pos])) {
            ++pos;
            continue;
        }
        if (text[pos] != u'(') {
            out.fault = Fault{offset + pos, MissingParenthesisMessage(text[pos], offset + pos), {}};
            return;
        }
        const qsizetype close = closeOf(pos);
        if (close < 0) {
            out.fault = Fault{offset + pos, BadBracketMessage(offset + pos), {}};
            return;
        }
        const QStringView ai = text.mid(pos + 1, close - pos - 1);
        const AiRow* row = AiNamed(ai);
        if (!row) {
            out.fault = Fault{
                offset + pos + 1, UnknownAiMessage(ai.toString(), QChar(), offset + pos + 1), {}};
            return;
        }
        const qsizetype valueStart = close + 1;
        qsizetype valueEnd = valueStart;
        while (valueEnd < text.size() && !isSeparator(text[valueEnd]) &&
               !(text[valueEnd] == u'(' && closeOf(valueEnd) >= 0))
            ++valueEnd;
        // Blanks between a value and the next AI are the printed form's, not the value's.
        qsizetype trimmedEnd = valueEnd;
        while (trimmedEnd > valueStart && text[trimmedEnd - 1] == u' ')
            --trimmedEnd;
        qsizetype trimmedStart = valueStart;
        while (trimmedStart < trimmedEnd && text[trimmedStart] == u' ')
            ++trimmedStart;
        Element element{row, text.mid(trimmedStart, trimmedEnd - trimmedStart).toString(),
                        offset + pos};
        if (auto fault = CheckValue(element, offset + trimmedStart, ValueEnd::Bracketed)) {
            out.fault = std::move(fault);
            return;
        }
        out.elements.append(std::move(element));
        pos = valueEnd;
    }
}

// The AIs a Digital Link address names its item by (GS1 Digital Link standard: GTIN, SSCC,
// GLN and the other GS1 keys); the path's pairs of AI and value begin at the first of them.
constexpr const char* DigitalLinkKeys[] = {"01",   "00",   "253",  "255",  "401",
                                           "402",  "414",  "417",  "8003", "8004",
                                           "8006", "8010", "8013", "8017", "8018"};

bool isDigitalLinkKey(QStringView segment) {
    for (const char* key : DigitalLinkKeys) {
        if (segment == QLatin1StringView(key))
            return true;
    }
    return false;
}

bool isHttpAddress(QStringView text) {
    return text.startsWith(u"http://", Qt::CaseInsensitive) ||
           text.startsWith(u"https://", Qt::CaseInsensitive);
}

struct Piece {
    QStringView text;
    qsizetype position; // in the address
};

// The path's segments after the host, with their places in the address.
QList<Piece> pathSegments(QStringView address) {
    QList<Piece> pieces;
    qsizetype pos = address.indexOf(u"//") + 2;
    const qsizetype pathStart = address.indexOf(u'/', pos);
    if (pathStart < 0)
        return pieces;
    qsizetype end = address.size();
    for (char16_t stop : {u'?', u'#'}) {
        const qsizetype at = address.indexOf(stop, pathStart);
        if (at >= 0 && at < end)
            end = at;
    }
    pos = pathStart + 1;
    while (pos <= end) {
        qsizetype slash = address.indexOf(u'/', pos);
        if (slash < 0 || slash > end)
            slash = end;
        pieces.append({address.mid(pos, slash - pos), pos});
        pos = slash + 1;
    }
    return pieces;
}

QString decoded(QStringView piece) {
    return QUrl::fromPercentEncoding(piece.toUtf8());
}

// The key's index among the path's segments, -1 when the path names no GS1 key.
qsizetype digitalLinkKeyIndex(const QList<Piece>& segments) {
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        if (isDigitalLinkKey(segments[i].text) && !segments[i + 1].text.isEmpty())
            return i;
    }
    return -1;
}

bool addDigitalLinkElement(QStringView ai, qsizetype aiPosition, const QString& value,
                           qsizetype valuePosition, ElementString& out) {
    const AiRow* row = AiNamed(ai);
    if (!row) {
        out.fault = Fault{aiPosition, UnknownAiMessage(ai.toString(), QChar(), aiPosition), {}};
        return false;
    }
    Element element{row, value, aiPosition};
    if (auto fault = CheckValue(element, valuePosition, ValueEnd::DigitalLink)) {
        out.fault = std::move(fault);
        return false;
    }
    out.elements.append(std::move(element));
    return true;
}

// `offset` is where the address stands in the text as given.
void readDigitalLink(QStringView address, qsizetype offset, ElementString& out) {
    const QList<Piece> segments = pathSegments(address);
    qsizetype i = digitalLinkKeyIndex(segments);
    for (; i >= 0 && i < segments.size(); i += 2) {
        if (i + 1 >= segments.size() || segments[i + 1].text.isEmpty()) {
            const qsizetype at = offset + segments[i].position;
            out.fault =
                Fault{at, DigitalLinkValueMissingMessage(segments[i].text.toString(), at), {}};
            return;
        }
        if (!addDigitalLinkElement(segments[i].text, offset + segments[i].position,
                                   decoded(segments[i + 1].text), offset + segments[i + 1].position,
                                   out))
            return;
    }
    // Further AIs in the query ("?17=251231&10=ABC"); other parameters are the resolver's.
    const qsizetype query = address.indexOf(u'?');
    if (query < 0)
        return;
    qsizetype end = address.indexOf(u'#', query);
    if (end < 0)
        end = address.size();
    qsizetype pos = query + 1;
    while (pos < end) {
        qsizetype amp = address.indexOf(u'&', pos);
        if (amp < 0 || amp > end)
            amp = end;
        const QStringView pair = address.mid(pos, amp - pos);
        const qsizetype eq = pair.indexOf(u'=');
        const QStringView key = eq < 0 ? pair : pair.left(eq);
        bool allDigits = !key.isEmpty();
        for (QChar c : key)
            allDigits = allDigits && isDigit(c);
        if (allDigits && !addDigitalLinkElement(key, offset + pos,
                                                eq < 0 ? QString() : decoded(pair.mid(eq + 1)),
                                                offset + pos + eq + 1, out))
            return;
        pos = amp + 1;
    }
}

} // namespace

std::optional<Form> ElementStringForm(QStringView text) {
    const Span s = innerSpan(text);
    QStringView t = text.mid(s.begin, s.end - s.begin);
    if (isHttpAddress(t))
        return digitalLinkKeyIndex(pathSegments(t)) >= 0 ? std::optional(Form::DigitalLink)
                                                         : std::nullopt;
    if (t.startsWith(u'('))
        return Form::Bracketed;
    if (startsWithIdentifier(t)) {
        if (!isGs1Identifier(t))
            return std::nullopt;
        t = t.mid(3);
    }
    while (!t.isEmpty() && isSeparator(t[0]))
        t = t.mid(1);
    return t.size() >= 2 && isDigit(t[0]) && isDigit(t[1]) ? std::optional(Form::Raw)
                                                           : std::nullopt;
}

bool HasGs1Identifier(QStringView text) {
    const Span s = innerSpan(text);
    return isGs1Identifier(text.mid(s.begin, s.end - s.begin));
}

ElementString ParseElementString(QStringView text) {
    ElementString out;
    const Span s = innerSpan(text);
    if (s.end - s.begin > MaxElementStringLength) {
        out.fault = Fault{s.begin + MaxElementStringLength, TooLongMessage(s.end - s.begin), {}};
        return out;
    }
    QStringView t = text.mid(s.begin, s.end - s.begin);
    if (t.isEmpty()) {
        out.fault = Fault{0, EmptyMessage(), {}};
        return out;
    }
    const std::optional<Form> form = ElementStringForm(t);
    if (!form) {
        out.fault = Fault{s.begin, NotElementStringMessage(t[0], s.begin), {}};
        return out;
    }
    out.form = *form;
    switch (*form) {
    case Form::DigitalLink:
        readDigitalLink(t, s.begin, out);
        return out;
    case Form::Bracketed:
        readBracketed(t, s.begin, out);
        return out;
    case Form::Raw: {
        qsizetype skip = 0;
        if (startsWithIdentifier(t))
            skip = 3;
        while (skip < t.size() && isSeparator(t[skip]))
            ++skip;
        readRaw(t.mid(skip), s.begin + skip, out);
        return out;
    }
    }
    return out;
}

QString VisibleControls(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == GroupSeparator)
            out += QChar(VisibleGroupSeparator);
        else if (u < 0x20)
            out += QChar(char16_t(0x2400 + u));
        else if (u == 0x7f)
            out += QChar(char16_t(0x2421));
        else
            out += c;
    }
    return out;
}

} // namespace barcodes::gs1
