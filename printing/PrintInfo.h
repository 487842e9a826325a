#pragma once

#include <QImage>

class QWidget;

namespace printing {

class PrintSurface;
class Printout;

// The page frame on any surface: logo and notice, then the section's printout if there is
// one (its failure logged, not shown), then the end of the document.
void PrintPageFrame(PrintSurface& printer, const QImage& logo, Printout* content);

// The page frame on the current printer (or the PDF file chosen in the print dialog).
// Returns false when printing could not start; the user has then been told why.
bool PrintInfo(const QImage& logo, Printout* content, QWidget* parent);

} // namespace printing
