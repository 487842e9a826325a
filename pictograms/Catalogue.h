#pragma once

#include <QList>
#include <QString>

namespace pictograms {

inline constexpr int RowCount = 44;

// One row of the catalogue: row r is item r - 1. The description's paragraphs are joined by
// CR LF, with no break at the end; many rows have none.
struct Pictogram {
    QString title;
    QString description;
};

// The 44 rows in row order.
QList<Pictogram> catalogue();

// The group of a row number; numbers below 1 fall into the first group, above 44 into the last.
QString groupOf(int row);

// The text with each CR LF turned into a blank and a tab: one line of the same length.
QString asOneLine(const QString& text);

} // namespace pictograms
