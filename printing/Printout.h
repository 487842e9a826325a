#pragma once

namespace printing {

class PrintSurface;

// What the page frame prints below its header: a section window that prints implements it.
class Printout {
public:
    virtual ~Printout() = default;

    // Prints the current content from the print position on; never ends the document.
    virtual void ToPrinter(PrintSurface& printer) = 0;
};

} // namespace printing
