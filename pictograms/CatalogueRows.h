#pragma once

#include "pictograms/Catalogue.h"

#include <QStringList>

// The rows of each group, kept apart so that every table stands beside its sources
// (pictograms/README.md names the source of each row).
namespace pictograms::rows {

// Paragraphs of a description, joined by CR LF.
inline QString text(const QStringList& paragraphs) {
    return paragraphs.join(QStringLiteral("\r\n"));
}

QList<Pictogram> quality();
QList<Pictogram> ecological();
QList<Pictogram> warning();
QList<Pictogram> packaging();

} // namespace pictograms::rows
