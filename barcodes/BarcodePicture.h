#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A white picture box that keeps its drawing: the barcode surface of one page.
class BarcodePicture : public QWidget {
    Q_OBJECT
public:
    explicit BarcodePicture(QWidget* parent = nullptr);

    // Clears the surface and draws the code (DrawBarCode).
    void draw(const QString& text, const QString& typeName);

    // What the screen shows: 247 x 124 pixels, the picture that is saved.
    const QImage& image() const { return m_image; }

    // The same drawing at `scale` times the screen resolution, for the printer.
    QImage render(int scale) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The drawing at the screen's pixel density, made when first shown there.
    const QImage& screenImage();

    QImage m_image;
    QImage m_screen;
    QString m_text;
    QString m_typeName;
    bool m_drawn = false;
};
