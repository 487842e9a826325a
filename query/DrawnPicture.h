#pragma once

#include "barcodes/BarcodeDrawing.h"

#include <QString>
#include <memory>

class QCoreApplication;

namespace query {

// The application for a run that draws: a GUI application on the offscreen platform, which
// needs no display. When that platform cannot start, says so and ends the program with the
// status of unusable circumstances.
std::unique_ptr<QCoreApplication> StartDrawingApplication(const char* programPath);

// Draws the barcode as the window does (247 x 124 pixels) and writes it as a BMP file the way
// the window's export does. Gives the failure's message, or an empty text on success.
QString WriteBarcodePicture(const barcodes::BarcodeDrawing& drawing, const QString& path);

} // namespace query
