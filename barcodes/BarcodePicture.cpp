#include "barcodes/BarcodePicture.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A picture to assistive tools, named by what it shows.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object) {
    if (className == QLatin1String("BarcodePicture") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

QImage renderOrBlank(const std::optional<barcodes::BarcodeDrawing>& drawing, qreal scale) {
    return drawing ? barcodes::RenderBarCode(*drawing, scale) : barcodes::BlankPicture(scale);
}

} // namespace

BarcodePicture::BarcodePicture(QWidget* parent)
    : QWidget(parent), m_image(barcodes::BlankPicture()) {
    static const bool accessible = (QAccessible::installFactory(accessiblePicture), true);
    Q_UNUSED(accessible);
    updateAccessibleName();
}

void BarcodePicture::draw(const barcodes::BarcodeDrawing& drawing) {
    m_drawing = drawing;
    m_image = barcodes::RenderBarCode(drawing);
    m_screen = QImage();
    updateAccessibleName();
    update();
}

void BarcodePicture::setEmptyHint(const QString& hint) {
    m_emptyHint = hint;
    updateAccessibleName();
    update();
}

void BarcodePicture::setDropHighlighted(bool on) {
    if (on == m_dropHighlighted)
        return;
    m_dropHighlighted = on;
    update();
}

void BarcodePicture::updateAccessibleName() {
    if (m_drawing)
        setAccessibleName(QStringLiteral("Штрих-код ") + m_drawing->digits);
    else
        setAccessibleName(m_emptyHint.isEmpty() ? QStringLiteral("Штрих-код не показан")
                                                : m_emptyHint);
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
    if (!m_drawing && !m_emptyHint.isEmpty()) {
        p.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_emptyHint);
    }
    if (m_dropHighlighted) {
        // The highlight colour around the inside edge: this box takes what is dragged.
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
