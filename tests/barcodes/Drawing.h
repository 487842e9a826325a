#pragma once

#include "barcodes/BarcodeDrawing.h"

#include <QString>

// A drawing as the test tables write it: the type's name and the digits, with ">" after them
// for the licence mark ("4601234567893>").
inline barcodes::BarcodeDrawing drawing(const QString& typeName, const QString& text) {
    const bool licence = text.endsWith(u'>');
    return {barcodes::TypeNamed(typeName).value(), (licence ? text.chopped(1) : text).trimmed(),
            licence};
}
