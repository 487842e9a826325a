#pragma once

#include "printing/PrintSurface.h"

#include <vector>

namespace printing {

// One recorded operation of a RecordingSurface.
struct PrintOp {
    enum Kind { Text, Picture, NewPage, EndDoc, AbortDoc };
    Kind kind = Text;
    QString text; // Text: one line's text, without line ends
    double x = 0; // position in twips
    double y = 0;
    double width = 0; // Picture: size in twips
    double height = 0;
    QString fontName; // Text: font at the moment of printing
    double fontSize = 0;
    bool bold = false;
    OleColor color = 0;
    QImage picture; // Picture
};

// Keeps every operation with its position, font and colour; for tests.
class RecordingSurface : public PrintSurface {
public:
    std::vector<PrintOp> ops;
    // The page the printer refuses (2: the first new page), as a printer out of paper
    // would; 0: none.
    int refusedPage = 0;
    // The printable height: A4 (16,838 twips) less margins of 1 cm at the top and the bottom.
    double printableHeight = 15704;
    // Operations of one kind, in order.
    std::vector<PrintOp> texts() const;

protected:
    void drawText(double x, double y, const QString& text, const QFont& font,
                  OleColor color) override;
    void drawPicture(const QImage& picture, double x, double y, double width,
                     double height) override;
    double pageHeight() const override { return printableHeight; }
    void startNewPage() override;
    void endDocument() override;
    void abortDocument() override;
};

} // namespace printing
