#pragma once

#include <QString>
#include <array>

namespace caresymbols {

// One care symbol of textile labels: its picture (our drawing, PictureHeight pixels high and
// `width` pixels wide) and its meaning in Russian.
struct CareSymbol {
    int width;
    const char* picture; // file name among the section's pictures
    const char16_t* meaning;
};

inline constexpr int PictureHeight = 32;
// The image list holds pictures of 45 x 32 pixels; the narrower ones keep their own width.
inline constexpr int ListWidth = 45;

// The 39 symbols in their order: washing, wringing, drying, dry cleaning, bleaching, ironing.
extern const std::array<CareSymbol, 39> Catalogue;

// Entry `index`, counted from 1 as the buttons are.
const CareSymbol& Entry(int index);
QString Meaning(int index);
// The picture's resource path, ":/caresymbols/<file>".
QString PicturePath(const CareSymbol& symbol);

} // namespace caresymbols
