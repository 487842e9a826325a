#include "additives/IngredientsPrintout.h"

#include "controls/Colors.h"
#include "core/TextWrap.h"
#include "printing/PrintRows.h"
#include "printing/PrintSurface.h"
#include "printing/PrintTable.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace additives {
namespace {

// Twips from the printable area's left edge; the page is at least 11,000 twips wide.
constexpr std::array<printing::TableColumn, 4> Columns{
    {{300, 900}, {1200, 3600}, {4800, 3300}, {8100, 2900}}};

const QStringList Headers{QStringLiteral("Код"), QStringLiteral("Название"),
                          QStringLiteral("Назначение"), QStringLiteral("Опасность")};

} // namespace

void PrintIngredients(printing::PrintSurface& printer, const QString& text,
                      const std::vector<FoundAdditive>& found) {
    printing::setBodyFont(printer);
    for (const QString& paragraph : text.split(u'\n')) {
        for (const QString& line : core::cutLines(paragraph.trimmed(), 100, 100)) {
            printing::KeepOnPage(printer, 1);
            printer.setCurrentX(Columns[0].left);
            printer.Print(line);
        }
    }
    printing::KeepOnPage(printer, 2);
    printer.Print(QString());
    printer.setCurrentX(Columns[0].left);
    printer.Print(IngredientsSummary(found));
    if (found.empty())
        return;
    printer.Print(QString());

    // The table's header stands above its rows on every page the table goes on to.
    printer.setFontBold(true);
    const printing::TableRow header = printing::FittedRow(printer, Columns, Headers);
    printer.setFontBold(false);
    const auto printHeader = [&] {
        printer.setForeColor(colors::Black);
        printer.setFontBold(true);
        printing::PrintTableRow(printer, Columns, header);
        printer.setFontBold(false);
    };
    bool first = true;
    for (const FoundAdditive& additive : found) {
        const printing::TableRow row = printing::FittedRow(
            printer, Columns,
            {additive.codeName(), additive.name, additive.function, additive.danger});
        // No header alone at the foot of a page: it goes with the first row.
        if (printing::KeepOnPage(printer, (first ? printing::RowHeight(header) : 0) +
                                              printing::RowHeight(row)) ||
            first)
            printHeader();
        first = false;
        printer.setForeColor(additive.banned || additive.dangerous ? colors::DarkRed
                                                                   : colors::Black);
        printing::PrintTableRow(printer, Columns, row);
    }
    printer.setForeColor(colors::Black);
}

} // namespace additives
