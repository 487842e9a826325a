#include "caresymbols/CarePrintout.h"

#include "caresymbols/SymbolPictures.h"
#include "controls/Twips.h"
#include "core/TextWrap.h"
#include "printing/PrintInfo.h"
#include "printing/PrintSurface.h"

namespace caresymbols {
namespace {

constexpr short WrapWidth = 80;
constexpr size_t FirstOnSecondPage = 26;
constexpr double SecondPageOffset = 200;
constexpr double PictureLeft = 300;
constexpr double PictureRise = 100; // the picture starts this far above its text line
constexpr double TextLeft = 1200;

} // namespace

PrintedMeaning SplitMeaning(const QString& meaning) {
    if (meaning.size() <= WrapWidth)
        return {meaning, std::nullopt};
    const short p = core::wrapPosition(meaning, WrapWidth);
    return {meaning.left(p), meaning.mid(p)};
}

void PrintCatalogue(printing::PrintSurface& printer, std::span<const CareSymbol> symbols) {
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
    printer.setForeColor(0);

    for (size_t i = 1; i <= symbols.size(); ++i) {
        const CareSymbol& symbol = symbols[i - 1];
        if (i == FirstOnSecondPage) {
            printer.NewPage();
            printer.setCurrentY(printer.CurrentY() + SecondPageOffset);
        }
        // Rendered for the printer's own density, so the lines stay sharp on paper.
        const double dotsPerInch = 1440 / printer.TwipsPerPixelX();
        printer.PaintPicture(SymbolImage(symbol, dotsPerInch), PictureLeft,
                             printer.CurrentY() - PictureRise, twips::fromPx(symbol.width),
                             twips::fromPx(PictureHeight));

        const PrintedMeaning lines = SplitMeaning(QString::fromUtf16(symbol.meaning));
        printer.setCurrentX(TextLeft);
        printer.Print(lines.first);
        if (lines.second) {
            printer.setCurrentX(TextLeft);
            printer.Print(*lines.second + QStringLiteral("\r\n"));
        } else {
            printer.Print(QString());
        }
    }
}

} // namespace caresymbols
