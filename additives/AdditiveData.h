#pragma once

#include <QString>

namespace additives {

// The two reference strings the whole section works from; constant for the program's life.
extern const QString AdditivesText;  // 1,616 characters, 263 entries
extern const QString RestrictedText; // 854 characters, 185 entries

} // namespace additives
