#pragma once

// Registers the Tahoma of fonts-wine (regular and bold) with the application when the files
// are there. They carry the Cyrillic letters but are not known to fontconfig; without them
// fontconfig's fallback stands in.
void registerWineTahoma();
