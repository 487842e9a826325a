#include "barcodes/BarcodePicture.h"

#include <QPainter>

namespace {

QImage renderOrBlank(const std::optional<barcodes::BarcodeDrawing>& drawing, qreal scale) {
    return drawing ? barcodes::RenderBarCode(*drawing, scale) : barcodes::BlankPicture(scale);
}

} // namespace

BarcodePicture::BarcodePicture(QWidget* parent)
    : QWidget(parent), m_image(barcodes::BlankPicture()) {}

void BarcodePicture::draw(const barcodes::BarcodeDrawing& drawing) {
    m_drawing = drawing;
    m_image = barcodes::RenderBarCode(drawing);
    m_screen = QImage();
    update();
}

const QImage& BarcodePicture::screenImage() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0)
        return m_image;
    if (m_screen.isNull() || m_screen.devicePixelRatio() != ratio) {
        m_screen = renderOrBlank(m_drawing, ratio);
        m_screen.setDevicePixelRatio(ratio);
    }
    return m_screen;
}

void BarcodePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, screenImage());
}
