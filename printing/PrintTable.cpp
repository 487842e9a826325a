#include "printing/PrintTable.h"

#include "printing/PrintSurface.h"

#include <algorithm>

namespace printing {
namespace {

// Where the print position stands on a page the printout goes on to.
constexpr double ContinuedTop = 300;

} // namespace

bool KeepOnPage(PrintSurface& printer, qsizetype lines) {
    const double top = printer.ScaleTop() + ContinuedTop;
    const double bottom = printer.ScaleTop() + printer.ScaleHeight();
    if (printer.CurrentY() <= top ||
        printer.CurrentY() + double(lines) * printer.TextHeight() <= bottom)
        return false;
    printer.NewPage();
    printer.setCurrentY(top);
    return true;
}

QStringList FittedLines(const PrintSurface& printer, const QString& text, double width) {
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype take = rest.size();
        while (take > 1 && printer.TextWidth(rest.left(take)) > width)
            --take;
        if (take < rest.size()) {
            const qsizetype blank = rest.left(take).lastIndexOf(u' ');
            if (blank > 0)
                take = blank + 1;
        }
        lines << rest.left(take).trimmed();
        rest = rest.mid(take);
    }
    return lines;
}

TableRow FittedRow(const PrintSurface& printer, std::span<const TableColumn> columns,
                   const QStringList& cells) {
    TableRow row;
    for (size_t c = 0; c < columns.size(); ++c)
        row.append(FittedLines(printer, cells.value(qsizetype(c)), columns[c].width - 100));
    return row;
}

qsizetype RowHeight(const TableRow& row) {
    qsizetype height = 1;
    for (const QStringList& cell : row)
        height = std::max(height, cell.size());
    return height;
}

void PrintTableRow(PrintSurface& printer, std::span<const TableColumn> columns,
                   const TableRow& row) {
    for (qsizetype line = 0; line < RowHeight(row); ++line) {
        const double y = printer.CurrentY();
        for (size_t c = 0; c < columns.size() && qsizetype(c) < row.size(); ++c) {
            if (line >= row[qsizetype(c)].size())
                continue;
            printer.setCurrentY(y);
            printer.setCurrentX(columns[c].left);
            printer.Print(row[qsizetype(c)][line], false);
        }
        printer.setCurrentY(y);
        printer.Print(QString());
    }
}

} // namespace printing
