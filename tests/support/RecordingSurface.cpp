#include "support/RecordingSurface.h"

#include <QFont>
#include <algorithm>

namespace printing {

std::vector<PrintOp> RecordingSurface::texts() const {
    std::vector<PrintOp> out;
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Text)
            out.push_back(op);
    return out;
}

void RecordingSurface::drawText(double x, double y, const QString& text, const QFont& font,
                                OleColor color) {
    PrintOp op;
    op.kind = PrintOp::Text;
    op.text = text;
    op.x = x;
    op.y = y;
    op.fontName = font.family();
    op.fontSize = font.pointSizeF();
    op.bold = font.bold();
    op.color = color;
    ops.push_back(op);
}

void RecordingSurface::drawPicture(const QImage& picture, double x, double y, double width,
                                   double height) {
    PrintOp op;
    op.kind = PrintOp::Picture;
    op.x = x;
    op.y = y;
    op.width = width;
    op.height = height;
    op.picture = picture;
    ops.push_back(op);
}

void RecordingSurface::startNewPage() {
    const auto pages = std::count_if(ops.begin(), ops.end(),
                                     [](const PrintOp& op) { return op.kind == PrintOp::NewPage; });
    if (refusedPage > 0 && pages + 2 == refusedPage)
        throw PrintError("printer refused a new page");
    PrintOp op;
    op.kind = PrintOp::NewPage;
    ops.push_back(op);
}

void RecordingSurface::abortDocument() {
    PrintOp op;
    op.kind = PrintOp::AbortDoc;
    ops.push_back(op);
}

void RecordingSurface::endDocument() {
    PrintOp op;
    op.kind = PrintOp::EndDoc;
    ops.push_back(op);
}

} // namespace printing
