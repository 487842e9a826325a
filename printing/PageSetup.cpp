#include "printing/PageSetup.h"

#include "controls/MessageBox.h"
#include "printing/Printers.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace printing {
namespace {

std::optional<PageSettings>& savedSlot() {
    static std::optional<PageSettings> saved;
    return saved;
}

// Qt's page setup offers no copies or print quality: those pass through from the saved
// settings unchanged.
std::optional<PageSettings> runPageSetupDialog(const PageSetupRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    PageSettings result;
    if (request.saved) {
        result = *request.saved;
        if (!result.deviceName.isEmpty() && !QPrinterInfo::printerInfo(result.deviceName).isNull())
            printer.setPrinterName(result.deviceName);
        printer.setPageOrientation(result.orientation);
        printer.setPageSize(result.paperSize);
    }
    QPageLayout::Unit unit = QPageLayout::Millimeter;
    const QMarginsF margins = offeredMargins(request, QLocale().measurementSystem(), &unit);
    printer.setPageMargins(margins, unit);

    QPageSetupDialog dialog(&printer, request.owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    result.deviceName =
        printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    result.orientation = printer.pageLayout().orientation();
    result.paperSize = printer.pageLayout().pageSize();
    return result;
}

} // namespace

PageSetupSeam& pageSetupSeam() {
    static PageSetupSeam s;
    return s;
}

QMarginsF offeredMargins(const PageSetupRequest& request, QLocale::MeasurementSystem system,
                         QPageLayout::Unit* unit) {
    const bool metric = system == QLocale::MetricSystem;
    const double perUnit = metric ? 100.0 : 1000.0;
    if (unit)
        *unit = metric ? QPageLayout::Millimeter : QPageLayout::Inch;
    return QMarginsF(request.left / perUnit, request.top / perUnit, request.right / perUnit,
                     request.bottom / perUnit);
}

bool ShowPageSetup(Printer& printer, int left, int right, int top, int bottom, QWidget* owner) {
    PageSetupRequest request;
    request.left = left;
    request.right = right;
    request.top = top;
    request.bottom = bottom;
    request.saved = savedSlot();
    request.owner = owner;

    const std::optional<PageSettings> result = pageSetupSeam().replacement()
                                                   ? pageSetupSeam().replacement()(request)
                                                   : runPageSetupDialog(request);
    if (!result) {
        savedSlot().reset();
        return false;
    }
    // Stops at the first refused value; the ones set before it stay on the printer.
    const bool applied =
        printer.setCopies(result->copies) && printer.setOrientation(result->orientation) &&
        printer.setPaperSize(result->paperSize) && printer.setPrintQuality(result->printQuality);
    if (!applied) {
        msgbox::show(QStringLiteral("Принтер не поддерживает данный формат страницы."),
                     msgbox::Buttons::Ok, msgbox::Icon::Critical, QString(), owner);
        return false;
    }
    savedSlot() = result;
    return true;
}

const std::optional<PageSettings>& savedPageSettings() {
    return savedSlot();
}

void forgetPageSettings() {
    savedSlot().reset();
}

} // namespace printing
