#include "printing/PrintInfo.h"

#include "controls/SectionWindow.h"
#include "printing/PrintSurface.h"

namespace printing {

void PrintPageFrame(PrintSurface& printer, const QImage&, SectionWindow* active) {
    if (active && active->hasToPrinter()) {
        try {
            active->ToPrinter(printer);
        } catch (...) {
        }
    }
    printer.EndDoc();
}

bool PrintInfo(const QImage&, SectionWindow*, QWidget*) { return false; }

short GetWrapPos(const QString& text, short n) {
    const qsizetype limit = std::min<qsizetype>(text.size(), n);
    for (qsizetype i = limit; i > 0; --i)
        if (text.at(i - 1) == QLatin1Char(' '))
            return short(i);
    return 0;
}

} // namespace printing
