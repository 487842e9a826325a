#include "printing/PainterSurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrinter>

namespace printing {
namespace {

constexpr double TwipsPerInch = 1440;

// A tab in a printed text (a paragraph break turned into one line) goes on paper as a blank.
QString onPaper(const QString& text) {
    QString paper = text;
    paper.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return paper;
}

} // namespace

PainterSurface::PainterSurface(QPagedPaintDevice& printer) : m_printer(printer) {}

PainterSurface::~PainterSurface() {
    if (m_painter.isActive())
        m_painter.end();
}

bool PainterSurface::begin() {
    if (!m_painter.begin(&m_printer))
        return false;
    const double scale = m_printer.logicalDpiY() / TwipsPerInch;
    m_painter.scale(scale, scale);
    // Barcodes must stay sharp: no JPEG for pictures in PDF files.
    m_painter.setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

QFont PainterSurface::twipsFont(const QFont& font) const {
    // The painter sizes fonts by the device resolution, before its own scale; shrink the
    // point size by the same factor so the scaled glyphs come out at the requested size.
    QFont f = font;
    f.setPointSizeF(font.pointSizeF() * TwipsPerInch / m_printer.logicalDpiY());
    return f;
}

double PainterSurface::pageHeight() const {
    // The device's height is that of the printable area, in its own dots.
    return m_printer.height() * TwipsPerInch / m_printer.logicalDpiY();
}

double PainterSurface::lineHeight(const QFont& font) const {
    return QFontMetricsF(twipsFont(font), &m_printer).height();
}

double PainterSurface::textWidth(const QFont& font, const QString& text) const {
    return QFontMetricsF(twipsFont(font), &m_printer).horizontalAdvance(onPaper(text));
}

double PainterSurface::resolution() const {
    return m_printer.logicalDpiY();
}

void PainterSurface::drawText(double x, double y, const QString& text, const QFont& font,
                              OleColor color) {
    if (!m_painter.isActive())
        throw PrintError("printer is not printing");
    const QFont f = twipsFont(font);
    m_painter.setFont(f);
    m_painter.setPen(toQColor(color));
    // The print position is the top of the text cell; QPainter places text on its baseline.
    m_painter.drawText(QPointF(x, y + QFontMetricsF(f, &m_printer).ascent()), onPaper(text));
}

void PainterSurface::drawPicture(const QImage& picture, double x, double y, double width,
                                 double height) {
    if (!m_painter.isActive())
        throw PrintError("printer is not printing");
    m_painter.drawImage(QRectF(x, y, width, height), picture);
}

void PainterSurface::startNewPage() {
    if (!m_painter.isActive() || !m_printer.newPage())
        throw PrintError("printer refused a new page");
}

void PainterSurface::abortDocument() {
    // A printer drops the job; a PDF in memory is simply never written.
    if (auto* printer = dynamic_cast<QPrinter*>(&m_printer))
        printer->abort();
    if (m_painter.isActive())
        m_painter.end();
}

void PainterSurface::endDocument() {
    if (m_painter.isActive())
        m_painter.end();
}

} // namespace printing
