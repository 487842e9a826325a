#include "printing/PrintInfo.h"

#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "printing/Logging.h"
#include "printing/PainterSurface.h"
#include "printing/PrintSurface.h"
#include "printing/Printers.h"
#include "printing/Printout.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace printing {
namespace {

const QString Notice =
    QStringLiteral("Информация представлена исключительно в ознакомительных целях.");
const QString CannotPrint = QStringLiteral("Не удалось начать печать: принтер или файл недоступен. "
                                           "Проверьте принтер или выберите «Файл PDF».");

constexpr double LogoOffset = 300;
constexpr double LogoWidth = 3900;
constexpr double LogoHeight = 540;

// Asks where the PDF goes; the chosen file is proposed again next time. Empty: cancelled.
QString askPdfFileName(Printer& printer, QWidget* parent) {
    filedialog::SaveRequest request;
    request.title = QStringLiteral("Сохранить как PDF");
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.proposedName = printer.pdfFileName();
    const QString path = filedialog::getSaveFileName(request, parent);
    if (!path.isEmpty())
        printer.setPdfFileName(path);
    return path;
}

void applySettings(const Printer& printer, QPrinter& qprinter) {
    qprinter.setCopyCount(printer.Copies());
    qprinter.setPageOrientation(printer.Orientation());
    qprinter.setPageSize(printer.PaperSize());
    if (printer.PrintQuality() > 0)
        qprinter.setResolution(printer.PrintQuality());
}

} // namespace

void PrintPageFrame(PrintSurface& printer, const QImage& logo, Printout* content) {
    printer.setFontName(QStringLiteral("Tahoma"));
    printer.setFontSize(14);
    printer.setFontBold(false);
    printer.setCurrentX(printer.ScaleLeft() + LogoOffset);
    printer.setCurrentY(printer.ScaleTop() + LogoOffset);
    printer.PaintPicture(logo, printer.CurrentX(), printer.CurrentY(), LogoWidth, LogoHeight);
    printer.setCurrentX(printer.ScaleLeft() + LogoOffset);
    printer.Print(QStringLiteral("\r\n"));
    printer.setCurrentX(printer.ScaleLeft() + LogoOffset);
    printer.Print(Notice + QStringLiteral("\r\n"));
    if (content) {
        try {
            content->ToPrinter(printer);
        } catch (const std::exception& e) {
            // A failed section printout still ends the document with what it printed.
            qCWarning(lcPrinting) << "section printout failed:" << e.what();
        }
    }
    printer.EndDoc();
}

bool PrintInfo(const QImage& logo, Printout* content, QWidget* parent) {
    Printer& current = currentPrinter();
    QPrinter qprinter(QPrinter::HighResolution);
    if (current.target() == Printer::Target::PdfFile) {
        const QString path = askPdfFileName(current, parent);
        if (path.isEmpty())
            return false;
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(path);
    } else {
        const QString name = current.DeviceName();
        // QPrinter falls back to a PDF printer of its own for unknown names.
        if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) {
            msgbox::show(CannotPrint, msgbox::Buttons::Ok, msgbox::Icon::Exclamation, QString(),
                         parent);
            return false;
        }
        qprinter.setPrinterName(name);
    }
    qprinter.setDocName(QStringLiteral("Orvel Marquetrix"));
    qprinter.setFullPage(false);
    applySettings(current, qprinter);

    PainterSurface surface(qprinter);
    if (!surface.begin()) {
        msgbox::show(CannotPrint, msgbox::Buttons::Ok, msgbox::Icon::Exclamation, QString(),
                     parent);
        return false;
    }
    try {
        PrintPageFrame(surface, logo, content);
    } catch (const PrintError&) {
        qprinter.abort();
        msgbox::show(CannotPrint, msgbox::Buttons::Ok, msgbox::Icon::Exclamation, QString(),
                     parent);
        return false;
    }
    return true;
}

short GetWrapPos(const QString& text, short n) {
    const qsizetype limit = std::min<qsizetype>(text.size(), n);
    for (qsizetype i = limit; i > 0; --i)
        if (text.at(i - 1) == QLatin1Char(' '))
            return short(i);
    return 0;
}

} // namespace printing
