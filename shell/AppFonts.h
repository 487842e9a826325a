#pragma once

// Registers the Tahoma of fonts-wine (regular, and bold when asked) with the application when
// the files are there; true when every face asked for was registered. They carry the Cyrillic
// letters but are not known to fontconfig; without them fontconfig's fallback stands in.
bool registerWineTahoma(bool withBold = true);

// The windows' text as on the reference platform: registers Tahoma, makes Tahoma 8.25 pt the
// application font, and renders the windows' text the way the font's own tables ask at small
// sizes: no smoothing, whole-pixel advances (the font's hand-tuned bitmaps), so bold has
// two-pixel stems. Pictures and printouts drawn outside the windows keep Qt's defaults.
// Call once, after the QApplication exists and before any window is made.
void setUpFonts();
