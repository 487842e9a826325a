#pragma once

#include <QtGlobal>

namespace printing {
class PrintSurface;
}

namespace additives {

// Starts a new page when `lines` more lines of the current font would end below the printable
// area, and puts the print position as far from its top as the page frame's logo stands on the
// first; true when it did. What is taller than a page is printed where it stands on a new one.
bool KeepOnPage(printing::PrintSurface& printer, qsizetype lines);

} // namespace additives
