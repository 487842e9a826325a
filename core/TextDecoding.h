#pragma once

#include <QByteArrayView>
#include <QString>

namespace core {

// A text file's bytes as text, the way people's files come: a byte-order mark decides (UTF-8,
// UTF-16 or UTF-32, either byte order); without one the text is UTF-8, where a byte that is
// no UTF-8 becomes U+FFFD and the rest of its line stays as written. Only bytes that as a
// whole are not UTF-8 and read as Cyrillic letters in Windows-1251, as older Russian files
// are written, are read as Windows-1251.
QString DecodedText(QByteArrayView bytes);

// Whether bytes that are no UTF-8 read as Russian text in Windows-1251: most of their
// bytes above ASCII are no part of a UTF-8 sequence, and most are Cyrillic letters there,
// more than half as many as the Latin letters.
bool ReadsAsWindows1251(QByteArrayView bytes);

} // namespace core
