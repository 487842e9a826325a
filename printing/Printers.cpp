#include "printing/Printers.h"

#include <QPrinterInfo>
#include <optional>

namespace printing {
namespace {

PrinterEntry fromInfo(const QPrinterInfo& info) {
    PrinterEntry e;
    e.deviceName = info.printerName();
    e.port = info.location();
    e.isDefault = info.isDefault();
    if (info.defaultPageSize().isValid())
        e.defaultPageSize = info.defaultPageSize();
    e.pageSizes = info.supportedPageSizes();
    e.customPageSizes = info.supportsCustomPageSizes();
    e.resolutions = info.supportedResolutions();
    return e;
}

QList<PrinterEntry> systemPrinters() {
    QList<PrinterEntry> list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        list.append(fromInfo(info));
    return list;
}

QString& lastPdfFileName() {
    static QString name = PdfProposedName;
    return name;
}

// The current printer, with the printer list it was chosen from.
struct Current {
    std::optional<Printer> printer;
    unsigned listChanges = 0;
};

std::optional<Printer>& currentSlot() {
    static Current current;
    if (current.listChanges != printerListSeam().changes()) {
        current.printer.reset();
        current.listChanges = printerListSeam().changes();
    }
    return current.printer;
}

} // namespace

PrinterListSeam& printerListSeam() {
    static PrinterListSeam s;
    return s;
}

QList<PrinterEntry> installedPrinters() {
    return printerListSeam().replacement() ? printerListSeam().replacement()() : systemPrinters();
}

Printer Printer::system(const PrinterEntry& entry) {
    Printer p;
    p.m_target = Target::System;
    p.m_entry = entry;
    p.m_paperSize = entry.defaultPageSize;
    return p;
}

Printer Printer::pdfFile(const QString& fileName) {
    Printer p;
    p.m_target = Target::PdfFile;
    p.m_entry.deviceName = PdfDeviceName;
    p.m_pdfFileName = fileName.isEmpty() ? lastPdfFileName() : fileName;
    return p;
}

void Printer::setPdfFileName(const QString& name) {
    m_pdfFileName = name;
    lastPdfFileName() = name;
}

QString Printer::DeviceName() const {
    return m_entry.deviceName;
}

QString Printer::Port() const {
    return m_target == Target::PdfFile ? m_pdfFileName : m_entry.port;
}

bool Printer::setCopies(int copies) {
    if (copies < 1 || (m_entry.maxCopies > 0 && copies > m_entry.maxCopies))
        return false;
    m_copies = copies;
    return true;
}

bool Printer::setOrientation(QPageLayout::Orientation orientation) {
    m_orientation = orientation;
    return true;
}

bool Printer::setPaperSize(const QPageSize& size) {
    if (!size.isValid())
        return false;
    if (m_target == Target::System && !m_entry.pageSizes.isEmpty()) {
        bool known = false;
        for (const QPageSize& s : m_entry.pageSizes)
            known = known || s.isEquivalentTo(size);
        if (!known && !(m_entry.customPageSizes && size.id() == QPageSize::Custom))
            return false;
    }
    m_paperSize = size;
    return true;
}

bool Printer::setPrintQuality(int dpi) {
    if (dpi < 0)
        return false;
    if (dpi > 0 && m_target == Target::System && !m_entry.resolutions.isEmpty() &&
        !m_entry.resolutions.contains(dpi))
        return false;
    m_quality = dpi;
    return true;
}

Printer& currentPrinter() {
    std::optional<Printer>& current = currentSlot();
    if (!current) {
        current = Printer::pdfFile();
        for (const PrinterEntry& e : installedPrinters()) {
            if (e.isDefault) {
                current = Printer::system(e);
                break;
            }
        }
    }
    return *current;
}

void setCurrentPrinter(const Printer& printer) {
    currentSlot() = printer;
}

} // namespace printing
