#pragma once

#include "controls/Seam.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace printing {

// One installed printer as the system lists it, with what it accepts.
struct PrinterEntry {
    QString deviceName;
    QString port; // where the printer is: its location on Linux
    bool isDefault = false;
    QPageSize defaultPageSize = QPageSize(QPageSize::A4);
    QList<QPageSize> pageSizes; // empty: any size
    bool customPageSizes = true;
    QList<int> resolutions; // dots per inch; empty: any
    int maxCopies = 0;      // 0: no known limit
};

// The installed printers in the system's order; tests put their own list in place
// (Seam::Override). The current printer then starts over from that list's default.
QList<PrinterEntry> installedPrinters();
using PrinterListSeam = Seam<QList<PrinterEntry>()>;
PrinterListSeam& printerListSeam();

// The one printer all printing goes through: an installed printer, a PDF file, or none.
// Its settings refuse values the printer does not accept (the setters return false).
class Printer {
public:
    enum class Target { None, System, PdfFile };

    static Printer system(const PrinterEntry& entry);
    // The PDF file target; without a name it proposes the last file chosen in this run.
    static Printer pdfFile(const QString& fileName = QString());

    Target target() const { return m_target; }
    const PrinterEntry& entry() const { return m_entry; }
    QString DeviceName() const;
    QString Port() const;

    // The PDF file the next printout goes to (PdfFile only).
    QString pdfFileName() const { return m_pdfFileName; }
    void setPdfFileName(const QString& name);

    int Copies() const { return m_copies; }
    bool setCopies(int copies);
    QPageLayout::Orientation Orientation() const { return m_orientation; }
    bool setOrientation(QPageLayout::Orientation orientation);
    QPageSize PaperSize() const { return m_paperSize; }
    bool setPaperSize(const QPageSize& size);
    // Dots per inch; 0 leaves the printer's own.
    int PrintQuality() const { return m_quality; }
    bool setPrintQuality(int dpi);

private:
    Target m_target = Target::None;
    PrinterEntry m_entry;
    QString m_pdfFileName;
    int m_copies = 1;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QPageSize m_paperSize = QPageSize(QPageSize::A4);
    int m_quality = 0;
};

// The row text and place of the PDF file target.
inline const QString PdfDeviceName = QStringLiteral("Файл PDF");
inline const QString PdfProposedName = QStringLiteral("Marquetrix.pdf");

// The current printer: the system default at first (the PDF file when there is none),
// replaced for the rest of the run by the print dialog's choice.
Printer& currentPrinter();
void setCurrentPrinter(const Printer& printer);

} // namespace printing
