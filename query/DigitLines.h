#pragma once

#include "barcodes/BarcodeType.h"
#include "query/BarcodeCheck.h"
#include "query/LineReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <optional>
#include <vector>

namespace query {

class Output;

// The check's hot path: a line that is nothing but the digits of a code is judged and written
// from bytes, with the parts that hang on the prefix taken from a table of ready UTF-8 texts.
// Each entry of that table is the decoding core's own answer for its prefix, asked the first
// time a code with that prefix comes, so the check and the window cannot drift apart.
class DigitLines {
public:
    DigitLines(std::optional<barcodes::BarcodeType> type, bool licence, CheckStyle style,
               Output& out);

    // Writes the line's result and gives true when its text is only the digits of a code of
    // the chosen type (or, without one, of 8, 12 or 13 digits); sets *genuine. Gives false and
    // writes nothing for any other text: the general path judges it.
    bool judge(const Line& line, bool* genuine);

private:
    // Bytes followed by room to spare, so that they can be copied in whole blocks.
    struct Padded {
        Padded() = default;
        explicit Padded(QByteArray bytes);
        QByteArray data;
        qsizetype size = 0;
    };

    // What a code's first three digits decide, written ahead for the output format into
    // the pool: the bytes between the code and the maker's digits (the maker's text instead,
    // when it has no digits); for JSON the bytes up to the line number, once per verdict, and
    // those up to the maker's or the product's digits. Small, so that the table of a
    // thousand stays in the cache.
    struct Prefix {
        qint32 at = -1; // in the pool; -1 until a code with the prefix comes
        quint8 makerStart = 0;
        quint8 makerLength = 0;
        std::array<quint16, 3> sizes{}; // each piece is followed by Block spare bytes
    };
    struct Kind {
        int digits = 0;
        int makerEnd = 0; // the maker's digits end here
        int productStart = 0;
        int productLength = 0;
        QByteArray name;              // "EAN-13", …
        std::array<Padded, 2> tail;   // after the product's digits: counterfeit, genuine
        std::vector<Prefix> prefixes; // by the code's first three digits, made when first met
    };

    const Prefix& prefix(Kind& kind, barcodes::BarcodeType type, const Line& line);
    void addPiece(Prefix& prefix, int piece, const QByteArray& bytes);
    void write(const Line& line, const Kind& kind, const Prefix& prefix, bool genuine);

    std::optional<barcodes::BarcodeType> m_type;
    bool m_licence;
    CheckStyle m_style;
    Output& m_out;
    bool m_json;
    std::array<Kind, 3> m_kinds;
    QByteArray m_pool;
};

} // namespace query
