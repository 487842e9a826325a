#pragma once

#include "controls/Colors.h"

#include <QWidget>

// A drawn rectangle outline one pixel wide along the inside of its bounds; one pixel high it
// is a plain line. It draws nothing else and lets the mouse through, like a drawn shape.
class OutlineShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(unsigned int BorderColor READ BorderColor WRITE setBorderColor)
public:
    explicit OutlineShape(QWidget* parent = nullptr);

    // A colour value (RGB or a system colour reference), resolved when painting.
    OleColor BorderColor() const { return m_color; }
    void setBorderColor(OleColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OleColor m_color = syscolor::ButtonShadow;
};
