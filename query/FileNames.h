#pragma once

#include <QByteArray>
#include <QString>

namespace query {

// A file name in the tool's text output and messages: decoded as the system decodes names
// (QFile::decodeName), with control characters written as escapes ("\n", "\t", "\x1b") and
// the backslash as "\\", so that a name with a line end in it stays on its line and in its
// column. JSON output escapes names by itself and takes them decoded only.
QString ShownName(const QString& decoded);
QString ShownName(const QByteArray& name);

} // namespace query
