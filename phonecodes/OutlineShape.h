#pragma once

#include "controls/Colors.h"

#include <QWidget>

namespace phonecodes {

// A one-pixel rectangle outline in a given colour; one pixel high it is a plain rule.
class OutlineShape : public QWidget {
public:
    OutlineShape(OleColor color, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OleColor m_color;
};

} // namespace phonecodes
