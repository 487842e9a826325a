#include "printing/PrintSurface.h"

#include <QFontMetricsF>
#include <QStringList>

namespace printing {
namespace {

// Font metrics at 1440 dots per inch are metrics in twips.
const QImage& twipsDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(1440 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return device;
}

} // namespace

PrintSurface::~PrintSurface() = default;

QFont PrintSurface::currentFont() const {
    QFont font(m_fontName);
    font.setPointSizeF(m_fontSize > 0 ? m_fontSize : 1);
    font.setBold(m_bold);
    return font;
}

double PrintSurface::lineHeight(const QFont& font) const {
    return QFontMetricsF(font, &twipsDevice()).height();
}

double PrintSurface::textWidth(const QFont& font, const QString& text) const {
    return QFontMetricsF(font, &twipsDevice()).horizontalAdvance(text);
}

double PrintSurface::TextHeight() const {
    return lineHeight(currentFont());
}

double PrintSurface::TextWidth(const QString& text) const {
    return textWidth(currentFont(), text);
}

void PrintSurface::Print(const QString& text, bool endLine) {
    const QFont font = currentFont();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.isEmpty())
            drawText(m_x, m_y, line, font, m_color);
        const bool last = i == lines.size() - 1;
        if (!last || endLine) {
            m_x = m_scaleLeft;
            m_y += lineHeight(font);
        } else {
            m_x += textWidth(font, line);
        }
    }
}

void PrintSurface::PaintPicture(const QImage& picture, double x, double y, double width,
                                double height) {
    drawPicture(picture, x, y, width, height);
}

void PrintSurface::NewPage() {
    startNewPage();
    m_x = m_scaleLeft;
    m_y = m_scaleTop;
}

void PrintSurface::AbortDoc() {
    abortDocument();
    m_x = m_scaleLeft;
    m_y = m_scaleTop;
}

void PrintSurface::EndDoc() {
    endDocument();
    m_x = m_scaleLeft;
    m_y = m_scaleTop;
}

} // namespace printing
