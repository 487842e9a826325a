#pragma once

#include <QIODevice>
#include <QString>

class QFile;

namespace query {

// How messages name a command's input: «path», or "стандартный ввод" for "-".
QString InputName(const QString& path);

// Opens the input a command reads: the file at path, or standard input for "-". On failure
// says why on standard error, in Russian, and returns false.
bool OpenInput(QFile& file, const QString& path, QIODevice::OpenMode mode);

} // namespace query
