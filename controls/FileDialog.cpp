#include "controls/FileDialog.h"

#include <QFileDialog>

namespace filedialog {
Seam<QString(const SaveRequest&)>& saveSeam() {
    static Seam<QString(const SaveRequest&)> s;
    return s;
}

Seam<QString(const OpenRequest&)>& openSeam() {
    static Seam<QString(const OpenRequest&)> s;
    return s;
}

QString getSaveFileName(const SaveRequest& request, QWidget* parent) {
    if (saveSeam().replacement())
        return saveSeam().replacement()(request);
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

QString getOpenFileName(const OpenRequest& request, QWidget* parent) {
    if (openSeam().replacement())
        return openSeam().replacement()(request);
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace filedialog
