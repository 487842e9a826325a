#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace printing {

class PrintSurface;

// Starts a new page when `lines` more lines of the current font would end below the printable
// area, and puts the print position as far from its top as the page frame's logo stands on the
// first; true when it did. What is taller than a page is printed where it stands on a new one.
bool KeepOnPage(PrintSurface& printer, qsizetype lines);

// The text in lines that fit the width in the current font, broken at blanks where there are.
QStringList FittedLines(const PrintSurface& printer, const QString& text, double width);

// A column of a printed table, in twips from the printable area's left edge.
struct TableColumn {
    double left;
    double width;
};

// A row's cells in the lines that fit their columns; a row is as tall as its tallest cell.
using TableRow = QList<QStringList>;

TableRow FittedRow(const PrintSurface& printer, std::span<const TableColumn> columns,
                   const QStringList& cells);
qsizetype RowHeight(const TableRow& row);

// One row of the table from the print position; the next row starts below its tallest cell.
void PrintTableRow(PrintSurface& printer, std::span<const TableColumn> columns,
                   const TableRow& row);

} // namespace printing
