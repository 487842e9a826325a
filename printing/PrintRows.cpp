#include "printing/PrintRows.h"

#include "printing/PrintSurface.h"

namespace printing {

void setBodyFont(PrintSurface& printer) {
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
    printer.setForeColor(colors::Black);
}

void printCaption(PrintSurface& printer, const RowColumns& columns, const QString& caption) {
    printer.setCurrentX(columns.caption);
    printer.Print(caption, false);
    printer.setCurrentX(columns.value);
}

void printRow(PrintSurface& printer, const RowColumns& columns, const QString& caption,
              const QString& value, bool endLine) {
    printCaption(printer, columns, caption);
    printer.Print(value, endLine);
}

} // namespace printing
