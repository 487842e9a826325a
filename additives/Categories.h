#pragma once

#include <QString>
#include <array>
#include <vector>

namespace additives {

// One category of the second tab: its name and the number that selects its text.
struct Category {
    const char16_t* name;
    int number;
};

// The 27 categories in the order the table was written.
extern const std::array<Category, 27> Categories;

QString categoryName(const Category& category);

// The categories in the order the list shows them and the printout prints them: by name.
std::vector<Category> CategoriesByName();

// The text a category shows, by its number; empty for a number that names no category.
QString categoryText(int number);

// The text with every character equal to the one-character text from replaced by to.
QString ReplaceEach(const QString& text, const QString& from, const QString& to);

} // namespace additives
