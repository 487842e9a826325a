#include "controls/FileDialog.h"

#include <QFileDialog>

namespace filedialog {
namespace {
Handler& handlerSlot() {
    static Handler h;
    return h;
}
OpenHandler& openHandlerSlot() {
    static OpenHandler h;
    return h;
}
} // namespace

void setHandler(Handler handler) {
    handlerSlot() = std::move(handler);
}

QString getSaveFileName(const SaveRequest& request, QWidget* parent) {
    if (handlerSlot())
        return handlerSlot()(request);
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    // Qt's own dialog, whose texts the program carries in Russian; a desktop's dialog would
    // speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void setOpenHandler(OpenHandler handler) {
    openHandlerSlot() = std::move(handler);
}

QString getOpenFileName(const OpenRequest& request, QWidget* parent) {
    if (openHandlerSlot())
        return openHandlerSlot()(request);
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace filedialog
