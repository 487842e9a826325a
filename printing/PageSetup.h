#pragma once

#include "controls/Seam.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

class QWidget;

namespace printing {

class Printer;

// What a confirmed page setup returns, kept for the next page setup of the run.
struct PageSettings {
    QString deviceName; // printer the settings were made on; empty: the PDF file
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize paperSize = QPageSize(QPageSize::A4);
    int printQuality = 0; // dots per inch, 0: the printer's own
};

// What the page-setup dialog is opened with. Margins are in the locale's unit: hundredths
// of a millimetre in a metric locale, thousandths of an inch otherwise.
struct PageSetupRequest {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    std::optional<PageSettings> saved; // none: start from the system's default printer
    QWidget* owner = nullptr;
};

// The page-setup dialog; an empty result means it was cancelled. Tests put their own in
// place (Seam::Override).
using PageSetupSeam = Seam<std::optional<PageSettings>(const PageSetupRequest&)>;
PageSetupSeam& pageSetupSeam();

// The request's margins in the page layout's units for a locale's measurement system.
QMarginsF offeredMargins(const PageSetupRequest& request, QLocale::MeasurementSystem system,
                         QPageLayout::Unit* unit);

// Opens the page setup with fixed margins; on confirmation sets Copies, Orientation,
// PaperSize and PrintQuality of the printer in this order and keeps the settings for the
// run. A cancelled setup forgets them. Returns true when the settings were applied.
bool ShowPageSetup(Printer& printer, int left, int right, int top, int bottom, QWidget* owner);

// The settings of the last confirmed page setup, if still kept.
const std::optional<PageSettings>& savedPageSettings();
void forgetPageSettings();

} // namespace printing
