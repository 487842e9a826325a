#pragma once

#include "additives/Categories.h"
#include "additives/Lookup.h"

#include <span>

namespace printing {
class PrintSurface;
}

namespace additives {

// A decoded code in Times New Roman 12 pt: each caption at 300 twips and its value at 2600,
// an empty line after each row. The warning of a restricted code follows the code in red
// after a blank; a
// group longer than 70 characters takes two lines; the danger is dark blue when safe, dark red
// otherwise. A failed lookup prints the captions alone.
void PrintLookup(printing::PrintSurface& printer, const LookupResult& result);

// The categories in the given order: the name in bold, its text in lines of at most 100
// characters, an empty line after each; what does not fit on the page goes on on the next, a
// name never alone at a page's foot.
void PrintCategories(printing::PrintSurface& printer, std::span<const Category> categories);

} // namespace additives
