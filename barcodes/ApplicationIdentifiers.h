#pragma once

#include "barcodes/AiTable.h"

#include <QString>
#include <QStringView>

// Finding Application Identifiers and saying what they mean.
namespace barcodes::gs1 {

// The row of the AI that the digits at the start of `text` name; nullptr when they name none.
// An AI has two, three or four digits, and no AI is the beginning of another.
const AiRow* AiAtStart(QStringView text);

// The row of exactly this AI ("01", "3103"); nullptr for any other text.
const AiRow* AiNamed(QStringView ai);

// The AI's meaning in Russian for the AIs a shopper meets, GS1's English title for the rest.
QString AiMeaning(const AiRow& row);

// The meaning the Russian marking system gives (91), (92) and (93) inside its codes; empty for
// every other AI.
QString MarkingMeaning(const AiRow& row);

// Decimal places the AI's last digit gives its value (the measures 310n to 369n, the amounts
// 390n to 395n); -1 for AIs whose value has none.
int ImpliedDecimals(const AiRow& row);

// The unit of a measure AI in Russian ("кг", "л", "м²"); empty when none is written here.
QString MeasureUnit(const AiRow& row);

} // namespace barcodes::gs1
