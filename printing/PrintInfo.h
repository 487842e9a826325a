#pragma once

#include <QImage>

class QWidget;

namespace printing {

class PrintSurface;
class Printout;

// The page frame on any surface: logo and notice, then the section's printout if there is
// one, then the end of the document. A section printout that fails on its own is logged and
// the document still ends; a printer that refuses (PrintError) ends the frame at once and
// the error passes to the caller.
void PrintPageFrame(PrintSurface& printer, const QImage& logo, Printout* content);

// The page frame as one print job on a surface whose document has begun. A printer that
// refuses part-way aborts the job and the user is told why; returns whether the job ended
// as a whole document.
bool PrintJob(PrintSurface& printer, const QImage& logo, Printout* content, QWidget* parent);

// The page frame on the current printer (or the PDF file chosen in the print dialog).
// Returns false when printing could not start or was aborted; the user has then been told.
bool PrintInfo(const QImage& logo, Printout* content, QWidget* parent);

// The message shown when the printer refuses part-way through a printout.
extern const QString PrintAborted;

} // namespace printing
