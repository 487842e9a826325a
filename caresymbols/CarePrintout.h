#pragma once

#include "caresymbols/CareCatalogue.h"

#include <QString>
#include <optional>
#include <span>

namespace printing {
class PrintSurface;
}

namespace caresymbols {

// A meaning as printed: 80 characters or fewer on one line; a longer one split after the last
// blank among its first 80 characters (with none there, the first line is empty).
struct PrintedMeaning {
    QString first;
    std::optional<QString> second;
};
PrintedMeaning SplitMeaning(const QString& meaning);

// Times New Roman 12 pt, each picture at its natural size beside its meaning and an empty
// line after each entry; the 26th entry starts a new page, 200 twips down.
void PrintCatalogue(printing::PrintSurface& printer, std::span<const CareSymbol> symbols);

} // namespace caresymbols
