#pragma once

#include <QString>

namespace core {

// The text without leading and trailing blanks (spaces only, like the classic Trim: tabs and
// line ends stay).
QString trimBlanks(const QString& text);

} // namespace core
