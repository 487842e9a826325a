#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

namespace query {

// How messages name a command's input: «name» (shown as ShownName shows it), or
// "стандартный ввод" for "-".
QString InputName(const QByteArray& name);

// Opens the input a command reads: the file of that name (its bytes as the system gave them),
// or standard input for "-". On failure says why on standard error, in Russian, and returns
// false.
bool OpenInput(QFile& file, const QByteArray& name, QIODevice::OpenMode mode);

} // namespace query
