#pragma once

#include <QString>

namespace barcodes {

// A code read from a picture that carries text rather than a product number: DataMatrix,
// QR Code, Aztec or Code 128. GS1 data (FNC1 first in the symbol) keeps its symbology
// identifier in front ("]d2", "]Q3", "]z1", "]C1") and a group separator (GS, byte 29) for
// each FNC1 inside it, as scanners give it.
struct DataCode {
    QString format; // as the reader's answer names it: "DataMatrix", "QRCode", "Aztec",
                    // "GS1-128" (Code 128 with GS1 data), "Code128"
    QString text;
    bool operator==(const DataCode&) const = default;
};

// The format's name for people: "DataMatrix", "QR", "Aztec", "GS1-128", "Code 128".
QString DataCodeFormatName(const QString& format);

} // namespace barcodes
