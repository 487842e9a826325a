#pragma once

namespace reader {

// Messages of the libraries the reader works with (Tesseract's and Leptonica's notes on
// standard error, libjpeg's warnings as Qt passes them on, Qt's own) belong to the reader's log:
// they are told at the info level of "marquetrix.reader", shown only when asked for
// (QT_LOGGING_RULES="marquetrix.reader.info=true", marquetrix-query --verbose) and never
// otherwise on the user's terminal.
//
// From here on, what is written on standard error is kept (up to a megabyte; no writer ever
// waits) and Qt's messages go to the real standard error through the log's rules.
void CaptureLibraryMessages();

// Tells what was kept, a message a line, and gives standard error back.
void ReleaseLibraryMessages();

} // namespace reader
