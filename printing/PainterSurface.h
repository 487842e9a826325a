#pragma once

#include "printing/PrintSurface.h"

#include <QPainter>

class QPagedPaintDevice;

namespace printing {

// The print surface over a QPainter on a QPrinter (a system printer) or a QPdfWriter (a PDF
// file). One unit is one twip from the printable area's top-left corner.
class PainterSurface : public PrintSurface {
public:
    // The printer must outlive the surface; nothing is drawn until begin() succeeds.
    explicit PainterSurface(QPagedPaintDevice& printer);
    ~PainterSurface() override;

    // Starts the document; false when the printer cannot be used.
    bool begin();
    bool isActive() const { return m_painter.isActive(); }

protected:
    void drawText(double x, double y, const QString& text, const QFont& font,
                  OleColor color) override;
    void drawPicture(const QImage& picture, double x, double y, double width,
                     double height) override;
    void startNewPage() override;
    void endDocument() override;
    void abortDocument() override;
    double pageHeight() const override;
    double lineHeight(const QFont& font) const override;
    double textWidth(const QFont& font, const QString& text) const override;
    double resolution() const override;

private:
    // The font whose size, measured in the painter's twip units, gives the requested points.
    QFont twipsFont(const QFont& font) const;

    QPagedPaintDevice& m_printer;
    QPainter m_painter;
};

} // namespace printing
