#include "additives/IngredientsPrintout.h"

#include "additives/PrintoutPages.h"
#include "controls/Colors.h"
#include "core/TextWrap.h"
#include "printing/PrintRows.h"
#include "printing/PrintSurface.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace additives {
namespace {

struct Column {
    double left;
    double width;
};

// Twips from the printable area's left edge; the page is at least 11,000 twips wide.
constexpr std::array<Column, 4> Columns{{{300, 900}, {1200, 3600}, {4800, 3300}, {8100, 2900}}};

const std::array<QString, 4> Headers{QStringLiteral("Код"), QStringLiteral("Название"),
                                     QStringLiteral("Назначение"), QStringLiteral("Опасность")};

// The text in lines that fit the width in the current font, broken at blanks where there are.
QStringList fitted(const printing::PrintSurface& printer, const QString& text, double width) {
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

// A row's cells in the lines that fit their columns; a row is as tall as its tallest cell.
using RowLines = std::array<QStringList, 4>;

RowLines fittedRow(const printing::PrintSurface& printer, const std::array<QString, 4>& cells) {
    RowLines lines;
    for (size_t c = 0; c < cells.size(); ++c)
        lines[c] = fitted(printer, cells[c], Columns[c].width - 100);
    return lines;
}

qsizetype heightOf(const RowLines& row) {
    qsizetype height = 1;
    for (const QStringList& cell : row)
        height = std::max(height, cell.size());
    return height;
}

// One row of the table; the next row starts below its tallest cell.
void printRow(printing::PrintSurface& printer, const RowLines& lines) {
    for (qsizetype line = 0; line < heightOf(lines); ++line) {
        const double y = printer.CurrentY();
        for (size_t c = 0; c < lines.size(); ++c) {
            if (line >= lines[c].size())
                continue;
            printer.setCurrentY(y);
            printer.setCurrentX(Columns[c].left);
            printer.Print(lines[c][line], false);
        }
        printer.setCurrentY(y);
        printer.Print(QString());
    }
}

} // namespace

void PrintIngredients(printing::PrintSurface& printer, const QString& text,
                      const std::vector<FoundAdditive>& found) {
    printing::setBodyFont(printer);
    for (const QString& paragraph : text.split(u'\n')) {
        for (const QString& line : core::cutLines(paragraph.trimmed(), 100, 100)) {
            KeepOnPage(printer, 1);
            printer.setCurrentX(Columns[0].left);
            printer.Print(line);
        }
    }
    KeepOnPage(printer, 2);
    printer.Print(QString());
    printer.setCurrentX(Columns[0].left);
    printer.Print(IngredientsSummary(found));
    if (found.empty())
        return;
    printer.Print(QString());

    // The table's header stands above its rows on every page the table goes on to.
    printer.setFontBold(true);
    const RowLines header = fittedRow(printer, Headers);
    printer.setFontBold(false);
    const auto printHeader = [&] {
        printer.setForeColor(colors::Black);
        printer.setFontBold(true);
        printRow(printer, header);
        printer.setFontBold(false);
    };
    bool first = true;
    for (const FoundAdditive& additive : found) {
        const RowLines row = fittedRow(
            printer, {additive.codeName(), additive.name, additive.function, additive.danger});
        // No header alone at the foot of a page: it goes with the first row.
        if (KeepOnPage(printer, (first ? heightOf(header) : 0) + heightOf(row)) || first)
            printHeader();
        first = false;
        printer.setForeColor(additive.banned || additive.dangerous ? colors::DarkRed
                                                                   : colors::Black);
        printRow(printer, row);
    }
    printer.setForeColor(colors::Black);
}

} // namespace additives
