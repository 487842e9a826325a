#pragma once

#include "controls/Colors.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <stdexcept>

namespace printing {

// A printer that cannot go on (refused page, broken device). It ends the print job:
// PrintJob aborts the document and tells the user.
struct PrintError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The printer object the printouts write on, with the semantics of a classic printer object:
// units are twips from the printable area's top-left corner, a print position that text
// moves, a current font and text colour. Targets: a system printer, a PDF file, a recorder.
class PrintSurface {
public:
    virtual ~PrintSurface();

    double CurrentX() const { return m_x; }
    void setCurrentX(double x) { m_x = x; }
    double CurrentY() const { return m_y; }
    void setCurrentY(double y) { m_y = y; }
    double ScaleLeft() const { return m_scaleLeft; }
    double ScaleTop() const { return m_scaleTop; }
    // The printable area's height: a printout that would write below ScaleTop + ScaleHeight
    // goes on on a new page.
    double ScaleHeight() const { return pageHeight(); }

    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; } // points
    void setFontSize(double points) { m_fontSize = points; }
    bool FontBold() const { return m_bold; }
    void setFontBold(bool on) { m_bold = on; }
    OleColor ForeColor() const { return m_color; }
    void setForeColor(OleColor c) { m_color = c; }

    // Writes text at the print position. CR LF inside the text ends a line; with endLine the
    // text's last line is ended too (position to ScaleLeft, one line height down), otherwise
    // the position stays right after the text.
    void Print(const QString& text, bool endLine = true);

    // Line height and text width of the current font, in twips.
    double TextHeight() const;
    double TextWidth(const QString& text) const;

    // Twips per device dot, as a printer object reports them: pictures drawn from artwork are
    // rendered at the device's resolution so that they stay sharp on paper.
    double TwipsPerPixelX() const { return 1440 / resolution(); }
    double TwipsPerPixelY() const { return 1440 / resolution(); }

    // Draws a picture scaled to the given place and size (twips); the position does not move.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);

    void NewPage();
    void EndDoc();
    // Gives the document up: nothing more is printed of it.
    void AbortDoc();

    // The font the current name/size/bold resolve to (fontconfig finds installed twins).
    QFont currentFont() const;

protected:
    PrintSurface() = default;

    virtual void drawText(double x, double y, const QString& text, const QFont& font,
                          OleColor color) = 0;
    virtual void drawPicture(const QImage& picture, double x, double y, double width,
                             double height) = 0;
    virtual void startNewPage() = 0;
    virtual void endDocument() = 0;
    virtual void abortDocument() = 0;
    virtual double pageHeight() const = 0;
    virtual double lineHeight(const QFont& font) const;
    virtual double textWidth(const QFont& font, const QString& text) const;
    // Dots per inch of the device; a recorder stands for a common 600 dpi printer.
    virtual double resolution() const { return 600; }

private:
    double m_x = 0;
    double m_y = 0;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    QString m_fontName = QStringLiteral("Times New Roman");
    double m_fontSize = 12;
    bool m_bold = false;
    OleColor m_color = 0;
};

} // namespace printing
