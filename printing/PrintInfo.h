#pragma once

#include <QImage>

class QWidget;
class SectionWindow;

namespace printing {

class PrintSurface;

// The page frame on any surface: logo and notice, then the section's ToPrinter (failures
// ignored), then the end of the document.
void PrintPageFrame(PrintSurface& printer, const QImage& logo, SectionWindow* active);

// The page frame on the current printer (or the PDF file chosen in the print dialog).
// Returns false when printing could not start; the user has then been told why.
bool PrintInfo(const QImage& logo, SectionWindow* active, QWidget* parent);

// Position (from 1) of the last blank among the first n characters of text, 0 if none.
short GetWrapPos(const QString& text, short n);

} // namespace printing
