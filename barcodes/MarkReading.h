#pragma once

#include "barcodes/ElementString.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the marking-code page and `marquetrix-query barcode --marking` say about a code's text:
// what kind of code it is and one row per element.
namespace barcodes {

enum class MarkKind {
    Empty,     // nothing typed
    Marking,   // a marking code of «Честный знак»
    Gs1,       // another GS1 element string
    Malformed, // meant as a GS1 element string, but wrong
    Link,      // a web address that is no GS1 Digital Link
    Text,      // anything else
};

struct MarkRow {
    QString ai;        // "01"
    QString meaning;   // "Код товара (GTIN)"
    QString value;     // as written, control characters made visible
    QString explained; // what the value says; for the element at fault, what is wrong
    bool faulty = false;
};

struct MarkReading {
    MarkKind kind = MarkKind::Empty;
    QString heading; // "Код маркировки «Честный знак»", "Код GS1 (DataMatrix/QR/GS1-128)"
    QStringList notes;   // the product group, a hint, what cannot be checked here, the text
    QStringList groups;  // product groups of a marking code
    QList<MarkRow> rows; // the elements read, and the one at fault
    std::optional<gs1::Fault> fault;
    QString text; // of a link or a text: what the code holds, shown as text

    // A well-formed GS1 element string (a marking code among them).
    bool wellFormed() const { return kind == MarkKind::Marking || kind == MarkKind::Gs1; }
};

// "Код маркировки «Честный знак»".
extern const QString MarkingHeading;

// Reads the text of a code. `symbology` names the symbol it was read from ("DataMatrix", "QR",
// "GS1-128", "Aztec"), empty when typed; a symbol's GS1 data begins with its symbology
// identifier ("]d2"). `today` places two-digit years.
MarkReading ReadMark(QStringView text, QDate today, const QString& symbology = {});

// The kind as the command's JSON names it: "marking", "gs1", "malformed", "link", "text",
// "empty".
QString MarkKindName(MarkKind kind);

} // namespace barcodes
