#include "shell/AppFonts.h"

#include "controls/WindowFont.h"
#include "shell/Logging.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace {

// The font carries hand-tuned bitmaps up to 16 pixels per em.
constexpr double BitmapsUpToPixels = 16;

} // namespace

bool registerWineTahoma(bool withBold) {
    QStringList files{QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")};
    if (withBold)
        files << QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf");
    qsizetype registered = 0;
    for (const QString& file : files) {
        if (!QFile::exists(file))
            continue;
        if (QFontDatabase::addApplicationFont(file) >= 0)
            ++registered;
        else
            qCWarning(lcShell) << "the font file" << file << "could not be registered";
    }
    return registered == files.size();
}

void setUpFonts() {
    QFont window = tahomaFont(8.25);
    const double pixels = window.pointSizeF() * 96.0 / 72.0 * qApp->devicePixelRatio();
    // Above its bitmap sizes the bold face's outlines are hardly heavier than the regular
    // ones; without it Qt makes bold from the regular outlines, which reads bold.
    const bool tahoma = registerWineTahoma(pixels <= BitmapsUpToPixels);
    // Painting outside the windows (the barcode picture, printouts) starts from this one.
    QApplication::setFont(window);
    if (!tahoma)
        return;
    // Whole-pixel advances at every screen density: the windows' texts are laid out as at
    // 96 dpi, where they fit their labels; smoothed outline advances are wider and overprint.
    window.setStyleStrategy(QFont::NoAntialias);
    window.setHintingPreference(QFont::PreferFullHinting);
    // Every widget, Qt's own dialogs included; fonts the windows set themselves take the
    // rendering from here as they leave it unset.
    QApplication::setFont(window, "QWidget");
}
