#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// Dates and times in GS1 values, in the forms the AI table names them: "YYMMDD",
// "YYMMDDhhmm", "YYMMDD[YYMMDD]", "YYMMDD[hhmm]", "YYMMDDhh[mm[ss]]", "YYYYMMDD",
// "YYYYMMDDhhmm" (parts in brackets may be left out).
namespace barcodes::gs1 {

struct DateFault {
    qsizetype offset = 0; // in the value
    QString reason;       // "месяца 13 не бывает"
};

// The first part of the value that is no real date or time: a month outside 01–12, a day the
// month does not have (00 stands for a day not given), hours past 23, minutes or seconds past
// 59. Nothing when the value is right; its digits are checked elsewhere.
std::optional<DateFault> CheckDate(QLatin1StringView form, QStringView value);

// The year a two-digit year YY means on `today` (GS1 General Specifications, 7.12): within
// the 50 years ahead and the 49 years back of the current year.
int FullYear(int yy, QDate today);

// The value as a Russian reader writes it: "31.12.2025", "декабрь 2025 (день не указан)",
// "31.12.2025 14:30", "с 01.06.2025 по 03.06.2025".
QString DateText(QLatin1StringView form, QStringView value, QDate today);

} // namespace barcodes::gs1
