#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What the picture reader (marquetrix-reader) is asked and how it answers.
//
//     marquetrix-reader KIND FILE     reads the picture in FILE
//     marquetrix-reader KIND -        reads the picture's bytes from standard input
//
// KIND names what is looked for on the picture: "barcode" (a product code), "marking" (a 2-D
// code or a Code 128, or else a product code) or "text". It
// answers with one line of UTF-8 on standard output, words separated by single blanks:
//
//     code FORMAT TEXT                a code found: its format's name ("EAN-13", "DataMatrix")
//                                     and its text (the digits, the data), the rest of the
//                                     line, with "%", line ends and other control characters
//                                     written %XX (GS: %1D); the section that asked reads
//                                     them (barcodes/ReaderCodes.h)
//     text                            the text recognised, on the lines that follow
//     none REASON                     nothing found, or nothing could be looked at; REASON
//                                     is one word: "no-code", "no-text" (the picture was read
//                                     and holds nothing), "unreadable" (no picture, or one that
//                                     does not decode), "too-large" (above the size limits),
//                                     "vector" (SVG), "time-limit", "memory-limit" (the
//                                     reader's own limits stopped it)
//
// and ends with status 0. Any other end (a crash, killed after its time) means no answer: the
// caller says what happened (ReadingProblem.h) and logs why. The reader logs on standard
// error, library messages included, at the info level of "marquetrix.reader"; it writes no
// files.
namespace pictures {

inline constexpr char BarcodeRequest[] = "barcode";
inline constexpr char MarkingRequest[] = "marking";
inline constexpr char TextRequest[] = "text";

// Reasons of a "none" answer.
inline constexpr char NoCode[] = "no-code";
inline constexpr char NoText[] = "no-text";
inline constexpr char Unreadable[] = "unreadable";
inline constexpr char TooLarge[] = "too-large";
inline constexpr char Vector[] = "vector";
inline constexpr char OutOfTime[] = "time-limit";
inline constexpr char OutOfMemory[] = "memory-limit";

// A code found on a picture, in the answer's words.
struct CodeWords {
    QString format; // one word: "EAN-13"
    QString text;   // the rest of the line: "4601234567893"
    bool operator==(const CodeWords&) const = default;
};

// The answer line, ending in a line feed.
QByteArray CodeAnswer(const CodeWords& code);
QByteArray NoneAnswer(const char* reason);
// The "text" line and the text after it, its line ends kept.
QByteArray TextAnswer(const QString& text);

// Writes the answer on standard output, as the reader ends; false when it could not.
bool WriteAnswer(const QByteArray& answer);

// The request a reader's command line ("barcode|marking|text FILE|-") asks for: BarcodeRequest,
// MarkingRequest, TextRequest, or nullptr after the usage on standard error.
const char* RequestFromArguments(int argc, char* argv[]);

// The most a reader may write for a request: an answer line, or a page of text.
qint64 MaxAnswerBytes(const char* request);

// How a reader that gave no answer ended.
enum class Failure {
    None,       // it answered
    NotStarted, // no such program, or it could not be started
    TimedOut,   // stopped after its time: by the caller, or by its own time limits' signals
    Crashed,    // ended by another signal
    NoAnswer,   // ended without an answer line, with another status, or talked nonsense
};

// The reader's answer, or why there is none.
struct Answer {
    bool answered = false; // false: the reader failed (crash, limit, time-out, no such program)
    QString kind;          // "code" or "none"
    QStringList words;     // what follows the kind
    QString body;          // of a "text" answer: the lines after the first
    QString failure;       // why there is no answer, for the log
    Failure failed = Failure::None;
};

// Reads the first line of the reader's output.
Answer ParseAnswer(const QByteArray& output);

// The format and text of a "code" answer; nothing for any other answer, or one without both.
std::optional<CodeWords> CodeOf(const Answer& answer);

// The text of a "text" answer; nothing for any other answer.
std::optional<QString> TextFrom(const Answer& answer);

} // namespace pictures
