#include "pictograms/PictogramPrintout.h"

#include "controls/SvgPicture.h"
#include "core/TextWrap.h"
#include "pictograms/Pictures.h"
#include "printing/PrintRows.h"
#include "printing/PrintSurface.h"

#include <cmath>

namespace pictograms {
namespace {

constexpr printing::RowColumns Columns{300, 3600};
// The picture box (1200 twips square) shrunk by 1.2 on paper.
constexpr double PrintedSide = 1200 / 1.2;
const QString LineEnd = QStringLiteral("\r\n");

} // namespace

void PrintPictogram(printing::PrintSurface& printer, int row, const Pictogram& pictogram) {
    printing::setBodyFont(printer);

    printing::printCaption(printer, Columns, QStringLiteral("Пиктограмма:"));
    // Drawn afresh from the artwork at the printer's own resolution.
    const int dots = int(std::lround(PrintedSide / printer.TwipsPerPixelX()));
    printer.PaintPicture(svgImage(PicturePath(row), {dots, dots}), printer.CurrentX(),
                         printer.CurrentY(), PrintedSide, PrintedSide);
    printer.Print(LineEnd.repeated(4));

    printing::printRow(printer, Columns, QStringLiteral("Название:"), pictogram.title + LineEnd);
    printing::printRow(printer, Columns, QStringLiteral("Группа:"), groupOf(row) + LineEnd);

    for (const QString& line : core::cutLines(asOneLine(pictogram.description), 90, 100)) {
        printer.setCurrentX(Columns.caption);
        printer.Print(line);
    }
}

} // namespace pictograms
