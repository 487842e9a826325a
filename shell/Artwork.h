#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The shell's own SVG pictures (resources/shell), rendered at the sizes the windows use.
namespace artwork {

// Renders ":/shell/<name>" at exactly width x height pixels.
QPixmap render(const QString& name, int width, int height);

// The window icon at the usual icon sizes.
QIcon windowIcon();

} // namespace artwork
