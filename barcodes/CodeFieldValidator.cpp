#include "barcodes/CodeFieldValidator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/CopiedCode.h"

#include <algorithm>

CodeFieldValidator::CodeFieldValidator(QObject* parent) : QValidator(parent) {}

void CodeFieldValidator::setLimit(int digits) {
    m_limit = digits;
}

QValidator::State CodeFieldValidator::validate(QString& input, int& pos) const {
    const QString digits = barcodes::CodeAsCopied(input);
    if (digits != input && barcodes::IsAllDigits(digits)) {
        // Only digits and separators: the separators go, the cursor stays after its digit.
        pos -= int(input.left(pos).size() - barcodes::CodeLength(QStringView(input).left(pos)));
        input = digits;
    }
    // What goes past the limit is dropped from what came in, as a maximum length drops it; a
    // longer text already there keeps its length.
    const qsizetype room = std::max<qsizetype>(m_limit, m_current.size());
    if (m_limit > 0 && input.size() > room) {
        const qsizetype most = std::min(input.size(), m_current.size());
        qsizetype head = 0;
        while (head < most && input[head] == m_current[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head &&
               input[input.size() - 1 - tail] == m_current[m_current.size() - 1 - tail])
            ++tail;
        const qsizetype inserted = input.size() - head - tail;
        const qsizetype fits = std::clamp<qsizetype>(room - head - tail, 0, inserted);
        input = input.left(head + fits) + input.right(tail);
        pos = int(head + fits);
    }
    return Acceptable;
}
