#include "barcodes/UpcE.h"

#include "barcodes/CheckDigits.h"

namespace barcodes {

QString UpcAOfUpcE(const QString& upcE) {
    if (upcE.size() != 8 || !IsAllDigits(upcE) || upcE[0] != u'0')
        return QString();
    // The six digits between the number system and the check digit; the last of them says
    // where the zeros go.
    const QString d = upcE.mid(1, 6);
    const QChar last = d[5];
    QString body;
    if (last <= u'2') {
        body = d.left(2) + last + QStringLiteral("0000") + d.mid(2, 3);
    } else if (last == u'3') {
        if (d[2] <= u'2')
            return QString();
        body = d.left(3) + QStringLiteral("00000") + d.mid(3, 2);
    } else if (last == u'4') {
        if (d[3] == u'0')
            return QString();
        body = d.left(4) + QStringLiteral("00000") + d[4];
    } else {
        if (d[4] == u'0')
            return QString();
        body = d.left(5) + QStringLiteral("0000") + last;
    }
    return u'0' + body + upcE[7];
}

bool IsGenuineUpcE(const QString& upcE) {
    const QString upcA = UpcAOfUpcE(upcE);
    return !upcA.isEmpty() && ControlSum13(u'0' + upcA) == 0;
}

QString UpcENaming(const QString& upcE, const QString& upcA) {
    return QStringLiteral("UPC-E ") + upcE + QStringLiteral(" = UPC-A ") + upcA;
}

} // namespace barcodes
