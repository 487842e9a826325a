#pragma once

#include "barcodes/DrawBarCode.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

// A white picture box that keeps its drawing: the barcode surface of one page. Assistive
// tools hear the code it shows ("Штрих-код 4601234567893").
class BarcodePicture : public QWidget {
    Q_OBJECT
    // Shown in the middle of the box while it is blank, in grey, at the box's font; never
    // part of image().
    Q_PROPERTY(QString emptyHint READ emptyHint WRITE setEmptyHint)
    // Set while something the box would take is dragged over it.
    Q_PROPERTY(bool dropHighlighted READ dropHighlighted WRITE setDropHighlighted)
public:
    explicit BarcodePicture(QWidget* parent = nullptr);

    // Clears the surface and draws the code.
    void draw(const barcodes::BarcodeDrawing& drawing);
    bool isBlank() const { return !m_drawing.has_value(); }

    // What the screen shows: 247 x 124 pixels, the picture that is saved.
    const QImage& image() const { return m_image; }

    QString emptyHint() const { return m_emptyHint; }
    void setEmptyHint(const QString& hint);
    bool dropHighlighted() const { return m_dropHighlighted; }
    void setDropHighlighted(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The drawing at the screen's pixel density, made when first shown there.
    const QImage& screenImage();
    void updateAccessibleName();

    std::optional<barcodes::BarcodeDrawing> m_drawing; // none: blank
    QImage m_image;
    QImage m_screen;
    QString m_emptyHint;
    bool m_dropHighlighted = false;
};
