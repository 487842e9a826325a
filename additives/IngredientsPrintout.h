#pragma once

#include "additives/Ingredients.h"

#include <vector>

namespace printing {
class PrintSurface;
}

namespace additives {

// The analysed ingredient list in Times New Roman 12 pt: the text as typed, in lines of at
// most 100 characters; the count of additives; then the table with the columns "Код",
// "Название", "Назначение", "Опасность", a cell too wide for its column continued on the next
// lines. Rows of banned or dangerous additives are dark red, as the list shows them. What does
// not fit on the page goes on on the next, the table under its header again.
void PrintIngredients(printing::PrintSurface& printer, const QString& text,
                      const std::vector<FoundAdditive>& found);

} // namespace additives
