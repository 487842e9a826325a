#include "additives/PrintoutPages.h"

#include "printing/PrintSurface.h"

namespace additives {
namespace {

// Where the print position stands on a page the printout goes on to.
constexpr double ContinuedTop = 300;

} // namespace

bool KeepOnPage(printing::PrintSurface& printer, qsizetype lines) {
    const double top = printer.ScaleTop() + ContinuedTop;
    const double bottom = printer.ScaleTop() + printer.ScaleHeight();
    if (printer.CurrentY() <= top ||
        printer.CurrentY() + double(lines) * printer.TextHeight() <= bottom)
        return false;
    printer.NewPage();
    printer.setCurrentY(top);
    return true;
}

} // namespace additives
