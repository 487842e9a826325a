#pragma once

#include <QString>
#include <array>

namespace additives {

// One category of the second tab: its name and the number that selects its text.
struct Category {
    const char16_t* name;
    int number;
};

// The 27 categories in the order they are added; the list shows them sorted by name.
extern const std::array<Category, 27> Categories;

// A list entry: the name, 100 blanks (which push the number out of sight) and the number.
QString categoryEntry(const Category& category);
// The number from the entry's last four characters.
int categoryNumber(const QString& entry);
// The name: the entry without its last five characters, blanks trimmed.
QString categoryName(const QString& entry);

// The text a category shows, for a whole list entry.
QString SpisokE(const QString& entry);
// The same by category number; empty for a number that names no category.
QString categoryText(int number);

// The text with every character equal to the one-character text from replaced by to.
QString Zamena(const QString& text, const QString& from, const QString& to);

} // namespace additives
