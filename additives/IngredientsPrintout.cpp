#include "additives/IngredientsPrintout.h"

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
                                     QStringLiteral("Группа"), QStringLiteral("Опасность")};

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

// One row of the table; the next row starts below its tallest cell.
void printRow(printing::PrintSurface& printer, const std::array<QString, 4>& cells) {
    std::array<QStringList, 4> lines;
    qsizetype height = 1;
    for (size_t c = 0; c < cells.size(); ++c) {
        lines[c] = fitted(printer, cells[c], Columns[c].width - 100);
        height = std::max(height, lines[c].size());
    }
    for (qsizetype line = 0; line < height; ++line) {
        const double y = printer.CurrentY();
        for (size_t c = 0; c < cells.size(); ++c) {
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
            printer.setCurrentX(Columns[0].left);
            printer.Print(line);
        }
    }
    printer.Print(QString());
    printer.setCurrentX(Columns[0].left);
    printer.Print(IngredientsSummary(found));
    if (found.empty())
        return;
    printer.Print(QString());

    printer.setFontBold(true);
    printRow(printer, Headers);
    printer.setFontBold(false);
    for (const FoundAdditive& additive : found) {
        printer.setForeColor(additive.banned || additive.dangerous ? colors::DarkRed
                                                                   : colors::Black);
        printRow(printer, {additive.codeName(), additive.name, additive.group, additive.danger});
    }
    printer.setForeColor(colors::Black);
}

} // namespace additives
