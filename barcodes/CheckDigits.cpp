#include "barcodes/CheckDigits.h"

namespace barcodes {

bool IsAllDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString TwoDigitForm(const QString& text) {
    const QString t = core::trimBlanks(text);
    return t.size() == 1 ? QStringLiteral("0") + t : t;
}

int DigitAt(const QString& code, int position) {
    if (position < 1 || position > code.size())
        return 0;
    const QChar c = code[position - 1];
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

int ControlSum13(const QString& code) {
    int sum = 0;
    for (int i = 1; i <= 13; ++i)
        sum += DigitAt(code, i) * (i % 2 == 1 ? 1 : 3);
    return sum % 10;
}

int ControlSum8(const QString& code) {
    int sum = 0;
    for (int i = 1; i <= 8; ++i)
        sum += DigitAt(code, i) * (i % 2 == 1 ? 3 : 1);
    return sum % 10;
}

namespace {
QString completeDigit(int sum) {
    const int r = sum == 0 ? 0 : 10 - sum;
    return QString::number(r);
}
} // namespace

QString CheckDigitEan13(const QString& code) {
    return completeDigit(ControlSum13(code.left(12) + u'0'));
}

QString CheckDigitEan8(const QString& code) {
    return completeDigit(ControlSum8(code.left(7) + u'0'));
}

} // namespace barcodes
