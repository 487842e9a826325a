#pragma once

#include <QString>
#include <functional>

class QWidget;

// The save-file dialog, replaceable in tests.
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

using Handler = std::function<QString(const SaveRequest&)>;
void setHandler(Handler handler);

} // namespace filedialog
