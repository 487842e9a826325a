#pragma once

#include <QByteArray>

namespace reader {

// Everything on standard input up to one byte past pictures::MaxPictureBytes, which tells a
// picture too large from one just at it. A regular file there (the command line hands its
// files over so, opened without waiting) is mapped into memory rather than read.
QByteArray StandardInput();

// Whether standard input is a regular file: the full reader then finds it as it is.
bool StandardInputIsFile();

} // namespace reader
