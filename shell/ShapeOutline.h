#pragma once

#include <QColor>
#include <QWidget>

// A rectangle outline one pixel wide along the inside of its bounds; draws nothing else and
// lets the mouse through, like a drawn shape.
class ShapeOutline : public QWidget {
    Q_OBJECT
public:
    ShapeOutline(const QColor& color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
