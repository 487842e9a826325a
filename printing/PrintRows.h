#pragma once

#include <QString>

namespace printing {

class PrintSurface;

// The body font of every section printout: Times New Roman 12 pt, regular, black.
void setBodyFont(PrintSurface& printer);

// Where a caption/value printout puts its two columns, in twips from the left.
struct RowColumns {
    double caption = 300;
    double value = 3600;
};

// The caption at the caption column; the print position then waits at the value column of
// the same line (for a value, a picture, or text in another colour).
void printCaption(PrintSurface& printer, const RowColumns& columns, const QString& caption);

// A caption and its value on one line. The value prints as PrintSurface::Print prints it: CR LF
// inside ends lines, endLine ends the last one (a trailing CR LF leaves an empty line).
void printRow(PrintSurface& printer, const RowColumns& columns, const QString& caption,
              const QString& value, bool endLine = true);

} // namespace printing
