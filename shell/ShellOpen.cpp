#include "shell/ShellOpen.h"

#include "shell/Logging.h"

#include <QDesktopServices>

namespace shellopen {
namespace {

Handler& handlerSlot() {
    static Handler h;
    return h;
}

} // namespace

QUrl toUrl(const QString& target) {
    // The targets are built by the program, not typed by the user; tolerant parsing keeps
    // them as written, which is what the mail program and the browser expect to decode.
    return QUrl(target, QUrl::TolerantMode);
}

bool open(const QString& target) {
    if (handlerSlot())
        return handlerSlot()(target);
    const QUrl url = toUrl(target);
    if (url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url))
        return true;
    qCWarning(lcShell) << "the desktop could not open" << target;
    return false;
}

void setHandler(Handler handler) {
    handlerSlot() = std::move(handler);
}

} // namespace shellopen
