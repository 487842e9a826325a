#pragma once

#include "controls/Seam.h"

#include <QString>
#include <QUrl>

// The desktop's "Open" verb for mail and web links, replaceable in tests.
namespace shellopen {

// Opens target with the user's default program. Returns false when nothing could open it;
// callers say nothing about that.
bool open(const QString& target);

// The URL handed to the desktop: the target's text kept whole, with only what a URL cannot
// carry (blanks, "<", ">", Cyrillic letters) percent-encoded.
QUrl toUrl(const QString& target);

// Tests receive the exact target text (Seam::Override).
Seam<bool(const QString& target)>& seam();

} // namespace shellopen
