#include "barcodes/MarkingPrintout.h"

#include "barcodes/ElementString.h"
#include "controls/Colors.h"
#include "printing/PrintRows.h"
#include "printing/PrintSurface.h"
#include "printing/PrintTable.h"

#include <array>

namespace barcodes {
namespace {

// Twips from the printable area's left edge; the page is at least 11,000 twips wide.
constexpr std::array<printing::TableColumn, 4> Columns{
    {{300, 700}, {1000, 3100}, {4100, 3000}, {7100, 3900}}};
constexpr double TextWidth = 10700;

const QStringList Headers{QStringLiteral("AI"), QStringLiteral("Значение AI"),
                          QStringLiteral("Как записано"), QStringLiteral("Что означает")};

void printLines(printing::PrintSurface& printer, const QString& text) {
    for (const QString& line : printing::FittedLines(printer, text, TextWidth)) {
        printing::KeepOnPage(printer, 1);
        printer.setCurrentX(Columns[0].left);
        printer.Print(line);
    }
}

} // namespace

void PrintMarking(printing::PrintSurface& printer, const QString& code,
                  const MarkReading& reading) {
    printing::setBodyFont(printer);
    printer.setForeColor(colors::Black);
    printLines(printer, QStringLiteral("Код: ") + gs1::VisibleControls(code));
    printer.Print(QString());
    if (reading.kind != MarkKind::Empty) {
        printer.setFontBold(true);
        if (reading.kind == MarkKind::Malformed)
            printer.setForeColor(colors::DarkRed);
        printLines(printer, reading.heading);
        printer.setFontBold(false);
    }
    for (const QString& note : reading.notes)
        printLines(printer, note);
    printer.setForeColor(colors::Black);
    if (reading.rows.isEmpty())
        return;
    printer.Print(QString());

    // The table's header stands above its rows on every page the table goes on to.
    printer.setFontBold(true);
    const printing::TableRow header = printing::FittedRow(printer, Columns, Headers);
    printer.setFontBold(false);
    bool first = true;
    for (const MarkRow& element : reading.rows) {
        const printing::TableRow row = printing::FittedRow(
            printer, Columns, {element.ai, element.meaning, element.value, element.explained});
        // No header alone at the foot of a page: it goes with the first row.
        if (printing::KeepOnPage(printer, (first ? printing::RowHeight(header) : 0) +
                                              printing::RowHeight(row)) ||
            first) {
            printer.setForeColor(colors::Black);
            printer.setFontBold(true);
            printing::PrintTableRow(printer, Columns, header);
            printer.setFontBold(false);
        }
        first = false;
        printer.setForeColor(element.faulty ? colors::DarkRed : colors::Black);
        printing::PrintTableRow(printer, Columns, row);
    }
    printer.setForeColor(colors::Black);
}

} // namespace barcodes
