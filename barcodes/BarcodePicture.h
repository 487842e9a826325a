#pragma once

#include "barcodes/DrawBarCode.h"

#include <QImage>
#include <QWidget>
#include <optional>

// A white picture box that keeps its drawing: the barcode surface of one page.
class BarcodePicture : public QWidget {
    Q_OBJECT
public:
    explicit BarcodePicture(QWidget* parent = nullptr);

    // Clears the surface and draws the code.
    void draw(const barcodes::BarcodeDrawing& drawing);

    // What the screen shows: 247 x 124 pixels, the picture that is saved.
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The drawing at the screen's pixel density, made when first shown there.
    const QImage& screenImage();

    std::optional<barcodes::BarcodeDrawing> m_drawing; // none: blank
    QImage m_image;
    QImage m_screen;
};
