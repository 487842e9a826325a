#include "controls/ShellOpen.h"

#include "controls/Logging.h"

#include <QDesktopServices>

namespace shellopen {
Seam<bool(const QString& target)>& seam() {
    static Seam<bool(const QString& target)> s;
    return s;
}

QUrl toUrl(const QString& target) {
    // The targets are built by the program, not typed by the user; tolerant parsing keeps
    // them as written, which is what the mail program and the browser expect to decode.
    return QUrl(target, QUrl::TolerantMode);
}

bool open(const QString& target) {
    if (seam().replacement())
        return seam().replacement()(target);
    const QUrl url = toUrl(target);
    if (url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url))
        return true;
    qCWarning(lcControls) << "the desktop could not open" << target;
    return false;
}

} // namespace shellopen
