#include "barcodes/BarcodePicture.h"

#include "barcodes/DrawBarCode.h"

#include <QPainter>

BarcodePicture::BarcodePicture(QWidget* parent)
    : QWidget(parent), m_image(barcodes::BlankPicture()) {}

void BarcodePicture::draw(const QString& text, const QString& typeName) {
    m_text = text;
    m_typeName = typeName;
    m_drawn = true;
    m_image = barcodes::RenderBarCode(text, typeName);
    m_screen = QImage();
    update();
}

QImage BarcodePicture::render(int scale) const {
    return m_drawn ? barcodes::RenderBarCode(m_text, m_typeName, scale)
                   : barcodes::BlankPicture(scale);
}

const QImage& BarcodePicture::screenImage() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0)
        return m_image;
    if (m_screen.isNull() || m_screen.devicePixelRatio() != ratio) {
        m_screen = m_drawn ? barcodes::RenderBarCode(m_text, m_typeName, ratio)
                           : barcodes::BlankPicture(ratio);
        m_screen.setDevicePixelRatio(ratio);
    }
    return m_screen;
}

void BarcodePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, screenImage());
}
