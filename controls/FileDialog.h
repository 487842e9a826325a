#pragma once

#include "controls/Seam.h"

#include <QString>

class QWidget;

// The save-file and open-file dialogs, replaceable in tests.
namespace filedialog {

struct SaveRequest {
    QString title;
    QString filter;        // e.g. "Изображение BMP (*.bmp)"
    QString defaultSuffix; // without the dot
    QString proposedName;  // file name offered at opening
    bool confirmOverwrite = true;
};

// Returns the chosen path, or an empty string when the user cancels.
QString getSaveFileName(const SaveRequest& request, QWidget* parent = nullptr);

// Tests put their own choice in place (Seam::Override).
Seam<QString(const SaveRequest&)>& saveSeam();

struct OpenRequest {
    QString title;
    QString filter; // entries separated by ";;", e.g. "Картинки (*.png *.jpg);;Все файлы (*)"
};

// Returns the path of an existing file the user chose, or an empty string when they cancel.
QString getOpenFileName(const OpenRequest& request, QWidget* parent = nullptr);

Seam<QString(const OpenRequest&)>& openSeam();

} // namespace filedialog
