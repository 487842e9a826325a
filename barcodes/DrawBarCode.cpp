#include "barcodes/DrawBarCode.h"

#include "barcodes/BarPattern.h"
#include "barcodes/CheckDigits.h"

#include <QFont>
#include <QPainter>

namespace barcodes {
namespace {

constexpr int TwipsPerPoint = 20;

// Text in the way of the classic Print: the top-left corner of the text cell at (x, y).
void printAt(QPainter& p, int x, int y, const QString& text) {
    p.drawText(QRectF(x, y, PictureWidthTwips, PictureHeightTwips), Qt::AlignLeft | Qt::AlignTop,
               text);
}

void setFontSize(QPainter& p, int points) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(false);
    // Font units are the painter's units, so the size goes in twips.
    font.setPixelSize(points * TwipsPerPoint);
    p.setFont(font);
}

} // namespace

void DrawBarCode(QPainter& p, const BarcodeDrawing& drawing) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, PictureWidthTwips, PictureHeightTwips), Qt::white);

    const QString& text = drawing.digits;
    const QString modules = Modules(drawing.type, text);

    // Each module covers its whole 30-twip pitch, so neighbouring dark modules join into one
    // bar; light modules are painted white over the same place.
    for (qsizetype i = 0; i < modules.size(); ++i) {
        const int x = 300 + 30 * int(i + 1);
        const int value = DigitAt(modules, int(i + 1));
        const int height = value == 0 ? 1200 : value == 1 ? 1300 : 1500;
        p.fillRect(QRectF(x, 90, 30, height + 15), value == 0 ? Qt::white : Qt::black);
    }

    const bool mark = drawing.licence;
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    setFontSize(p, 16);
    switch (drawing.type) {
    case BarcodeType::Ean13:
        printAt(p, 100, 1400, text.mid(0, 1));
        printAt(p, 520, 1400, text.mid(1, 6));
        printAt(p, 1900, 1400, text.mid(7, 6));
        if (mark)
            printAt(p, 3300, 1400, QStringLiteral(">"));
        break;
    case BarcodeType::Ean8:
        printAt(p, 500, 1400, text.mid(0, 4));
        printAt(p, 1440, 1400, text.mid(4, 4));
        if (mark)
            printAt(p, 2440, 1400, QStringLiteral(">"));
        break;
    case BarcodeType::Upc12:
        printAt(p, 760, 1400, text.mid(1, 5));
        printAt(p, 1840, 1400, text.mid(6, 5));
        if (mark)
            printAt(p, 3400, 1400, QStringLiteral(">"));
        setFontSize(p, 10);
        printAt(p, 180, 1480, text.mid(0, 1));
        printAt(p, 3260, 1480, text.mid(11, 1));
        break;
    case BarcodeType::UpcE:
        break; // drawn as the UPC-12 it stands for (DrawingOf)
    }
    p.restore();
}

QImage BlankPicture(qreal scale) {
    QImage image(qRound(PictureWidthTwips / 15 * scale), qRound(PictureHeightTwips / 15 * scale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage RenderBarCode(const BarcodeDrawing& drawing, qreal scale) {
    QImage image = BlankPicture(scale);
    QPainter p(&image);
    p.scale(scale / 15.0, scale / 15.0);
    DrawBarCode(p, drawing);
    return image;
}

} // namespace barcodes
