#include "printing/PrintInfo.h"

#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "core/ChosenFile.h"
#include "core/FileErrors.h"
#include "printing/Logging.h"
#include "printing/PainterSurface.h"
#include "printing/PrintSurface.h"
#include "printing/Printers.h"
#include "printing/Printout.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace printing {
namespace {

const QString Notice =
    QStringLiteral("Информация представлена исключительно в ознакомительных целях.");
const QString CannotPrint = QStringLiteral("Не удалось начать печать: принтер или файл недоступен. "
                                           "Проверьте принтер или выберите «Файл PDF».");

} // namespace

const QString PrintAborted = QStringLiteral(
    "Печать прервана: принтер не принял страницу. Задание отменено, проверьте принтер.");

namespace {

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

void cannotPrint(QWidget* parent) {
    msgbox::show(CannotPrint, msgbox::Buttons::Ok, msgbox::Icon::Exclamation, QString(), parent);
}

// The PDF is made whole in memory, then written where the user chose it, taking the old
// file's place only once it is complete: a full disk or a file that cannot be written leaves
// the old file as it was, and the message names the file and the reason.
bool printPdf(const QPrinter& settings, const QString& path, const QImage& logo, Printout* content,
              QWidget* parent) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(settings.resolution());
        writer.setPageLayout(settings.pageLayout());
        writer.setTitle(settings.docName());
        writer.setCreator(settings.creator());
        PainterSurface surface(writer);
        if (!surface.begin()) {
            cannotPrint(parent);
            return false;
        }
        if (!PrintJob(surface, logo, content, parent))
            return false;
    }
    const int error = fileio::writeChosenFile(path, pdf);
    if (error == 0)
        return true;
    qCWarning(lcPrinting) << "PDF not written to" << path << ":" << qt_error_string(error);
    msgbox::show(fileio::writeFailureText(path, error), msgbox::Buttons::Ok,
                 msgbox::Icon::Exclamation, QString(), parent);
    return false;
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
        } catch (const PrintError&) {
            throw; // the printer, not the section: the job cannot end as a document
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
    QString pdfPath;
    if (current.target() == Printer::Target::PdfFile) {
        pdfPath = askPdfFileName(current, parent);
        if (pdfPath.isEmpty())
            return false;
        qprinter.setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QString name = current.DeviceName();
        // QPrinter falls back to a PDF printer of its own for unknown names.
        if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) {
            cannotPrint(parent);
            return false;
        }
        qprinter.setPrinterName(name);
    }
    qprinter.setDocName(QStringLiteral("Orvel Marquetrix"));
    qprinter.setFullPage(false);
    applySettings(current, qprinter);
    if (!pdfPath.isEmpty())
        return printPdf(qprinter, pdfPath, logo, content, parent);

    PainterSurface surface(qprinter);
    if (!surface.begin()) {
        cannotPrint(parent);
        return false;
    }
    return PrintJob(surface, logo, content, parent);
}

bool PrintJob(PrintSurface& printer, const QImage& logo, Printout* content, QWidget* parent) {
    try {
        PrintPageFrame(printer, logo, content);
    } catch (const PrintError& e) {
        qCWarning(lcPrinting) << "printout aborted:" << e.what();
        printer.AbortDoc();
        msgbox::show(PrintAborted, msgbox::Buttons::Ok, msgbox::Icon::Exclamation, QString(),
                     parent);
        return false;
    }
    return true;
}

} // namespace printing
