#pragma once

#include "pictograms/Catalogue.h"

namespace printing {
class PrintSurface;
} // namespace printing

namespace pictograms {

// Prints the pictogram of row `row` (from 1) from the print position on: its picture beside
// "Пиктограмма:", title and group as caption/value rows, then the description on one line
// (paragraphs joined by a blank and a tab) cut at blanks into lines of up to 90 characters,
// the last up to 100. Times New Roman 12 pt, black.
void PrintPictogram(printing::PrintSurface& printer, int row, const Pictogram& pictogram);

} // namespace pictograms
