#include "query/DigitLines.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "barcodes/PrefixTable.h"
#include "query/Output.h"

#include <charconv>
#include <cstring>

namespace query {

using namespace barcodes;

namespace {

QByteArray csvField(const QString& text) {
    QString field;
    AppendCsvField(field, text);
    return field.toUtf8();
}

// Where the maker's and the product's digits stand in a code of each type, as the decoding
// core cuts them (a UPC-12 code is read as an EAN-13 code with a leading zero).
struct Cut {
    int makerEnd;
    int productStart;
    int productLength;
};
constexpr std::array<Cut, 3> Cuts{Cut{7, 7, 5}, Cut{5, 5, 2}, Cut{0, 6, 5}};

// Whole blocks of this many bytes are copied: one instruction each instead of a call to
// memcpy for every short text. Sources and the output's room have that much to spare.
constexpr qsizetype Block = 16;
// The code's parts are copied from the line's head, the product's from its 8th byte at most.
static_assert(Line::HeadLimit >= 7 + Block);

// JSON keys between the parts, padded for the block copies.
constexpr char CodeKey[2 * Block] = "{\"code\":\"";
constexpr char ProductKey[2 * Block] = "\",\"product\":\"";

struct Writer {
    char* p;
    void put(const char* s, qsizetype n) {
        for (qsizetype i = 0; i < n; i += Block)
            std::memcpy(p + i, s + i, Block);
        p += n;
    }
    void number(qint64 n) { p = std::to_chars(p, p + 20, n).ptr; }
};

} // namespace

DigitLines::Padded::Padded(QByteArray bytes) : data(std::move(bytes)), size(data.size()) {
    data.append(Block, '\0');
}

DigitLines::DigitLines(std::optional<BarcodeType> type, bool licence, CheckStyle style, Output& out)
    : m_type(type), m_licence(licence), m_style(style), m_out(out), m_json(out.json()) {
    const std::array<QString, 2> verdicts{TextCounterfeit, TextGenuine};
    for (BarcodeType t : AllTypes) {
        Kind& kind = m_kinds[size_t(t)];
        kind.name = TypeName(t).toUtf8();
        kind.digits = DigitCount(t);
        const Cut& cut = Cuts[size_t(t)];
        kind.makerEnd = cut.makerEnd;
        kind.productStart = cut.productStart;
        kind.productLength = cut.productLength;
        for (size_t genuine : {0, 1}) {
            const QString& verdict = verdicts[genuine];
            kind.tail[genuine] =
                Padded(m_json ? "\",\"type\":\"" + kind.name +
                                    "\",\"valid\":true,\"verdict\":" + JsonString(verdict) + "}\n"
                       : m_style.csv ? ',' + csvField(verdict) + "\r\n"
                                     : '\t' + verdict.toUtf8() + '\n');
        }
    }
}

void DigitLines::addPiece(Prefix& prefix, int piece, const QByteArray& bytes) {
    prefix.sizes[size_t(piece)] = quint16(bytes.size());
    m_pool.append(bytes);
    m_pool.append(Block, '\0');
}

const DigitLines::Prefix& DigitLines::prefix(Kind& kind, BarcodeType type, const Line& line) {
    const char* code = line.head;
    if (kind.prefixes.empty())
        kind.prefixes.resize(1000);
    const int head = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
    Prefix& p = kind.prefixes[size_t(head)];
    if (p.at >= 0)
        return p;
    // The core's answer for this very code: country and maker hang on its first digits only.
    const DecodeResult r =
        Decode(type, QString::fromLatin1(code, line.headSize), m_licence, PrefixTable(type));
    const bool makerDigits = IsAllDigits(r.maker);
    if (makerDigits) {
        p.makerLength = quint8(r.maker.size());
        p.makerStart = quint8(kind.makerEnd - p.makerLength);
    }
    p.at = qint32(m_pool.size());
    if (m_json) {
        for (int genuine : {0, 1})
            addPiece(p, genuine,
                     "\",\"country\":" + JsonString(r.country) +
                         (genuine ? ",\"genuine\":true" : ",\"genuine\":false") + ",\"line\":");
        addPiece(p, 2,
                 makerDigits ? QByteArray(",\"maker\":\"")
                             : ",\"maker\":" + JsonString(r.maker) + ",\"product\":\"");
    } else if (m_style.csv) {
        addPiece(p, 0,
                 ',' + kind.name + ',' + csvField(r.country) + ',' +
                     (makerDigits ? QByteArray() : csvField(r.maker)));
    } else {
        addPiece(p, 0,
                 '\t' + kind.name + '\t' + r.country.toUtf8() + '\t' +
                     (makerDigits ? QByteArray() : r.maker.toUtf8()));
    }
    return p;
}

bool DigitLines::judge(const Line& line, bool* genuine) {
    if (!line.complete())
        return false;
    const qsizetype length = line.headSize;
    BarcodeType type = BarcodeType::Ean13;
    if (m_type)
        type = *m_type;
    else if (length == 8 || length == 12 || length == 13)
        type = TypeForLength(length);
    else
        return false;
    // UPC-E asked for is judged by the general path.
    if (type == BarcodeType::UpcE)
        return false;
    Kind& kind = m_kinds[size_t(type)];
    if (length != kind.digits)
        return false;
    // Weights 1, 3, 1, … from the check digit leftwards, for all three types.
    int sum = 0;
    int weight = 1;
    for (qsizetype i = length - 1; i >= 0; --i) {
        const unsigned digit = unsigned(line.head[i]) - '0';
        if (digit > 9)
            return false;
        sum += int(digit) * weight;
        weight ^= 2;
    }
    *genuine = sum % 10 == 0;
    // Eight digits beginning with 0 that fail as an EAN-8 may be a genuine UPC-E.
    if (!*genuine && type == BarcodeType::Ean8 && line.head[0] == '0')
        return false;
    if (*genuine && m_style.quiet)
        return true;
    // The few codes whose prefix hangs on more than their first three digits (000 00…, 962…)
    // take the general path.
    const int head = (line.head[0] - '0') * 100 + (line.head[1] - '0') * 10 + (line.head[2] - '0');
    if (type != BarcodeType::Upc12 && !PrefixTable(type).decidedByFirstThree(head))
        return false;
    write(line, kind, prefix(kind, type, line), *genuine);
    return true;
}

void DigitLines::write(const Line& line, const Kind& kind, const Prefix& prefix, bool genuine) {
    const Padded& tail = kind.tail[size_t(genuine)];
    const char* const pieces = m_pool.constData() + prefix.at;
    // Room for the longest record, JSON with its keys and a line number, and a block to spare
    // for each copy.
    Writer w{m_out.room(8 * Block + 64 + line.headSize * 2 + prefix.sizes[0] + prefix.sizes[1] +
                        prefix.sizes[2] + tail.size)};
    const char* code = line.head;
    if (m_json) {
        const int first = genuine ? 1 : 0;
        const char* middle = pieces + (genuine ? prefix.sizes[0] + Block : 0);
        const char* maker = pieces + prefix.sizes[0] + prefix.sizes[1] + 2 * Block;
        w.put(CodeKey, 9);
        w.put(code, line.headSize);
        w.put(middle, prefix.sizes[size_t(first)]);
        w.number(line.number);
        w.put(maker, prefix.sizes[2]);
        if (prefix.makerLength > 0) {
            w.put(code + prefix.makerStart, prefix.makerLength);
            w.put(ProductKey, 13);
        }
    } else {
        if (m_style.csv) {
            w.number(line.number);
            *w.p++ = ',';
        }
        w.put(code, line.headSize);
        w.put(pieces, prefix.sizes[0]);
        w.put(code + prefix.makerStart, prefix.makerLength);
        *w.p++ = m_style.csv ? ',' : '\t';
    }
    w.put(code + kind.productStart, kind.productLength);
    w.put(tail.data.constData(), tail.size);
    m_out.commit(w.p);
}

} // namespace query
