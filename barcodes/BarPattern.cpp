#include "barcodes/BarPattern.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/UpcE.h"

namespace barcodes {
namespace {

const char* const SetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                              "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const SetB[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                              "0111001", "0000101", "0010001", "0001001", "0010111"};
const char* const SetC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                              "1001110", "1010000", "1000100", "1001000", "1110100"};
const char* const Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// Appends the modules of each (digit, set) pair of the two sequences.
QString encode(const QString& digits, const QString& sets) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i)
        out += DigitModules(DigitAt(digits, int(i + 1)), sets.mid(i, 1));
    return out;
}

} // namespace

QString DigitModules(int digit, const QString& set) {
    if (digit < 0 || digit > 9)
        return QString();
    if (set == u"A")
        return QString::fromLatin1(SetA[digit]);
    if (set == u"B")
        return QString::fromLatin1(SetB[digit]);
    if (set == u"C")
        return QString::fromLatin1(SetC[digit]);
    if (set == u"X") {
        switch (digit) {
        case 1:
        case 3:
            return QStringLiteral("202");
        case 2:
            return QStringLiteral("02020");
        default:
            return QString();
        }
    }
    return QString();
}

QString ParityPattern(int digit) {
    if (digit < 0 || digit > 9)
        return QString();
    return QString::fromLatin1(Parity[digit]);
}

QString Ean13Modules(const QString& code) {
    const QString digits = u'1' + code.mid(1, 6) + u'2' + code.mid(7, 6) + u'3';
    const QString sets =
        u'X' + ParityPattern(DigitAt(code, 1)) + QStringLiteral("X") + QStringLiteral("CCCCCCX");
    return encode(digits, sets);
}

QString Ean8Modules(const QString& code) {
    const QString digits = u'1' + code.mid(0, 4) + u'2' + code.mid(4, 4) + u'3';
    return encode(digits, QStringLiteral("XAAAAXCCCCX"));
}

QString Upc12Modules(const QString& code) {
    const QString ean = Ean13Modules(u'0' + code);
    if (ean.size() < 20)
        return RaisedToGuards(ean);
    return RaisedToGuards(ean.left(10)) + ean.mid(10, ean.size() - 20) +
           RaisedToGuards(ean.right(10));
}

QString Modules(BarcodeType type, const QString& code) {
    switch (type) {
    case BarcodeType::Ean13:
        return Ean13Modules(code.left(13));
    case BarcodeType::Ean8:
        return Ean8Modules(code.left(8));
    case BarcodeType::Upc12:
        return Upc12Modules(code.left(12));
    case BarcodeType::UpcE: {
        // The UPC-12 it stands for; nothing for digits that are no UPC-E.
        const QString upcA = UpcAOfUpcE(code.left(8));
        return upcA.isEmpty() ? QString() : Upc12Modules(upcA);
    }
    }
    return QString();
}

QString RaisedToGuards(const QString& modules) {
    QString out = modules;
    out.replace(u'1', u'2');
    return out;
}

} // namespace barcodes
