#pragma once

#include "caresymbols/CareCatalogue.h"

#include <QImage>
#include <QPixmap>

namespace caresymbols {

// The symbol's picture on screen: width x 32 device-independent pixels, drawn with as many
// device pixels as the ratio asks, so it stays crisp on scaled screens.
QPixmap SymbolPixmap(const CareSymbol& symbol, qreal devicePixelRatio);

// The symbol's picture for paper, drawn at the given dots per inch; its natural size is that
// of the screen picture at 96 dots per inch.
QImage SymbolImage(const CareSymbol& symbol, double dotsPerInch);

} // namespace caresymbols
