#include "barcodes/CopiedCode.h"

namespace barcodes {

bool IsCodeSeparator(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'-':
    case 0x00A0: // no-break space
    case 0x2007: // figure space
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x202F: // narrow no-break space
        return true;
    default:
        return false;
    }
}

QString CodeAsCopied(const QString& text) {
    qsizetype separators = 0;
    for (QChar c : text) {
        if (IsCodeSeparator(c))
            ++separators;
        else if (c < u'0' || c > u'9')
            return text;
    }
    if (separators == 0)
        return text;
    QString digits;
    digits.reserve(text.size() - separators);
    for (QChar c : text) {
        if (!IsCodeSeparator(c))
            digits.append(c);
    }
    return digits;
}

qsizetype CodeLength(QStringView text) {
    qsizetype length = 0;
    for (QChar c : text) {
        if (!IsCodeSeparator(c))
            ++length;
    }
    return length;
}

} // namespace barcodes
