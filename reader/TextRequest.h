#pragma once

#include <QByteArray>
#include <QImage>

class QString;

namespace reader {

// The "text" request: the answer for the picture in the file (or, for "-", the bytes read
// from standard input): the text Tesseract recognises on it, Russian and English together.
QByteArray AnswerText(const QString& source);

// The picture as Tesseract reads it best: grey, its longer side brought into the range where
// the letters of a label photographed whole stand 20 to 40 pixels high.
QImage PreparedForRecognition(const QImage& picture);

// The text on a prepared picture; empty when there is none. False when Tesseract or its
// language data cannot be started (logged).
bool RecognizeText(const QImage& prepared, QString* text);

} // namespace reader
