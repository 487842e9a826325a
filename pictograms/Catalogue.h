#pragma once

#include <QList>
#include <QString>
#include <array>

namespace pictograms {

// Rows of each group in strip order: quality and standards marks, ecological marks, warning
// signs, packaging signs. New marks follow the older ones of their group.
inline constexpr std::array<int, 4> GroupRows{20, 19, 12, 15};
inline constexpr int RowCount = GroupRows[0] + GroupRows[1] + GroupRows[2] + GroupRows[3];

// One row of the catalogue: row r is item r - 1. The description's paragraphs are joined by
// CR LF, with no break at the end. The picture is the file name of its drawing.
struct Pictogram {
    QString title;
    QString description;
    QString picture;
};

// The rows in row order, group after group.
QList<Pictogram> catalogue();

// The group of a row number; numbers below 1 fall into the first group, above the last row
// into the last.
QString groupOf(int row);

// The text with each CR LF turned into a blank and a tab: one line of the same length.
QString asOneLine(const QString& text);

} // namespace pictograms
