#include "barcodes/BarcodePrintout.h"

#include "controls/Colors.h"
#include "printing/PrintSurface.h"

namespace barcodes {
namespace {

constexpr double Left = 300;
constexpr double Right = 3600;
const QString LineEnd = QStringLiteral("\r\n");

// The type and the picture, printed from a finer rendering of the drawing so that the digits
// stay sharp on paper.
void printTypeAndPicture(printing::PrintSurface& printer, BarcodeType chosenType,
                         const std::optional<BarcodeDrawing>& drawing) {
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
    printer.setForeColor(colors::Black);

    printer.setCurrentX(Left);
    printer.Print(TypeCaption, false);
    printer.setCurrentX(Right);
    printer.Print(TypeName(chosenType) + LineEnd);

    printer.setCurrentX(Left);
    printer.Print(QStringLiteral("Штрих-код:"), false);
    constexpr int Scale = 4;
    printer.PaintPicture(drawing ? RenderBarCode(*drawing, Scale) : BlankPicture(Scale),
                         Right - 200, printer.CurrentY(), PictureWidthTwips / 1.2,
                         PictureHeightTwips / 1.2);
}

} // namespace

void PrintDecoding(printing::PrintSurface& printer, BarcodeType chosenType,
                   const std::optional<DecodeResult>& decoded) {
    printTypeAndPicture(printer, chosenType,
                        decoded ? std::optional(DrawingOf(*decoded)) : std::nullopt);

    printer.Print(LineEnd + LineEnd + LineEnd + LineEnd + LineEnd);
    const std::array<QString, 4> values =
        decoded ? std::array{decoded->country, decoded->maker, decoded->product, decoded->verdict}
                : std::array<QString, 4>{};
    for (size_t k = 0; k < values.size(); ++k) {
        printer.setCurrentX(Left);
        printer.Print(ResultCaptions[k], false);
        printer.setCurrentX(Right);
        if (k < 3) {
            printer.Print(values[k] + LineEnd);
        } else {
            printer.setForeColor(!decoded           ? TranslateColor(syscolor::ButtonText)
                                 : decoded->genuine ? colors::DarkBlue
                                                    : colors::DarkRed);
            printer.Print(values[k]);
        }
    }
    // What a UPC-E stands for, as the page shows it under the verdict.
    if (decoded && !decoded->note.isEmpty()) {
        printer.setForeColor(decoded->genuine ? TranslateColor(syscolor::ButtonText)
                                              : colors::DarkRed);
        printer.Print(QString()); // two lines below the verdict, as the rows are apart
        printer.setCurrentX(Left);
        printer.Print(decoded->note);
    }
}

void PrintGeneration(printing::PrintSurface& printer, BarcodeType chosenType,
                     const std::optional<BarcodeDrawing>& composed) {
    printTypeAndPicture(printer, chosenType, composed);
}

} // namespace barcodes
