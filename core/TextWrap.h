#pragma once

#include <QString>
#include <QStringList>
#include <utility>

// Breaking long texts into printed lines at blanks.
namespace core {

// Position (from 1) of the last blank among the first n characters of text, 0 if none.
short wrapPosition(const QString& text, short n);

// Splits a text after its last blank within the first width characters (the blank stays
// with the first part). A text without such a blank is cut hard at the width, so that
// every cut makes progress.
std::pair<QString, QString> cutAt(const QString& text, short width);

// The lines a long text prints as: while the rest is longer than longest, cut it at width;
// the rest is the last line.
QStringList cutLines(const QString& text, short width, short longest);

} // namespace core
