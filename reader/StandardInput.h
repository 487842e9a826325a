#pragma once

#include <QByteArray>

namespace reader {

// Everything on standard input up to one byte past pictures::MaxPictureBytes, which tells a
// picture too large from one just at it.
QByteArray StandardInput();

} // namespace reader
