#pragma once

#include "barcodes/AiTable.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// Reading GS1 element strings: what a 2-D scanner types (the raw data, its group separators
// included), the human-readable form "(01)04601234567893(21)…", or a GS1 Digital Link address
// "https://…/01/04601234567893/21/…". Every element is checked against the AI table.
namespace barcodes::gs1 {

// The group separator (GS, byte 29) that ends a variable-length value (FNC1 in the symbol),
// and the visible sign of it that the page shows and takes back.
inline constexpr char16_t GroupSeparator = u'\x1d';
inline constexpr char16_t VisibleGroupSeparator = u'\u241d';

// Texts longer than this are not read: no 2-D code holds as many characters.
inline constexpr qsizetype MaxElementStringLength = 10000;

enum class Form { Raw, Bracketed, DigitalLink };

struct Element {
    const AiRow* row = nullptr;
    QString value;          // as written (a Digital Link value with its %-escapes decoded)
    qsizetype position = 0; // where its AI starts in the text, from 0
};

// Why a string is not a well-formed element string.
struct Fault {
    qsizetype position = 0; // the first character at fault, from 0
    QString message;        // in Russian, naming the element and the character position
    // The element at fault as far as it was read (its AI known, its value wrong); not among
    // the elements read.
    std::optional<Element> element;
};

struct ElementString {
    Form form = Form::Raw;
    QList<Element> elements; // every element read, up to a fault
    std::optional<Fault> fault;

    bool ok() const { return !fault && !elements.isEmpty(); }
};

// What kind of text it is by its first characters: a Digital Link address (http or https
// with an AI and its value in its path), the bracketed form (an opening parenthesis), or raw
// data (digits, after a symbology identifier such as "]d2" or a leading separator). Nothing for
// any other text.
std::optional<Form> ElementStringForm(QStringView text);

// Whether the text (its outer blanks aside) begins with the symbology identifier of GS1 data:
// "]d2", "]Q3", "]C1", "]e0", "]z1".
bool HasGs1Identifier(QStringView text);

// Splits the text into its elements and checks each of them: the AI known, the value's length,
// characters and format as the AI table gives them, dates real, the GTIN's check digit right.
// Stops at the first fault. Blanks and line ends around the text are ignored.
ElementString ParseElementString(QStringView text);

// The text with each group separator as its visible sign, and the other control characters
// as theirs (U+2400…), for showing.
QString VisibleControls(QStringView text);

} // namespace barcodes::gs1
