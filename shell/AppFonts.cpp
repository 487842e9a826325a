#include "shell/AppFonts.h"

#include "controls/WindowFont.h"
#include "shell/Logging.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace {

// Tahoma's grid-fitting table asks for no smoothing up to 16 pixels per em, and the font
// carries hand-tuned bitmaps for those sizes.
constexpr double UnsmoothedUpToPixels = 16;

} // namespace

bool registerWineTahoma() {
    int registered = 0;
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString file = QString::fromLatin1(path);
        if (!QFile::exists(file))
            continue;
        if (QFontDatabase::addApplicationFont(file) >= 0)
            ++registered;
        else
            qCWarning(lcShell) << "the font file" << file << "could not be registered";
    }
    return registered == 2;
}

void setUpFonts() {
    const bool tahoma = registerWineTahoma();
    QFont window = tahomaFont(8.25);
    // Painting outside the windows (the barcode picture, printouts) starts from this one.
    QApplication::setFont(window);
    if (!tahoma)
        return;
    const double pixels = window.pointSizeF() * 96.0 / 72.0 * qApp->devicePixelRatio();
    if (pixels > UnsmoothedUpToPixels)
        return; // a dense screen: smooth text with the outlines' own advances reads best
    window.setStyleStrategy(QFont::NoAntialias);
    window.setHintingPreference(QFont::PreferFullHinting);
    // Every widget, Qt's own dialogs included; fonts the windows set themselves take the
    // rendering from here as they leave it unset.
    QApplication::setFont(window, "QWidget");
}
