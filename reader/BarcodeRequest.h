#pragma once

#include <QByteArray>

class QString;

namespace reader {

// The "barcode" and "marking" requests: the answer line for the picture in the file (or, for
// "-", the bytes read from standard input).
QByteArray AnswerBarcode(const QString& source, const char* request);

} // namespace reader
