#pragma once

#include <QString>
#include <QStringView>

namespace barcodes {

// Codes as people copy them: from under the bars in groups ("4 601234 567893"), with a
// hyphen ("4006-3812"), after a tab or a no-break space. Blanks (space, tab, the no-break
// spaces) and hyphens are the separators.
bool IsCodeSeparator(QChar c);

// The digits of the text when only separators stand between and around them; otherwise the
// text as it is, for the decoder to refuse.
QString CodeAsCopied(const QString& text);

// The characters of the text that are not separators: the length that names the code's type.
qsizetype CodeLength(QStringView text);

} // namespace barcodes
