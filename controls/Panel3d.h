#pragma once

#include "controls/Colors.h"

#include <QPoint>
#include <QWidget>
#include <array>

// A sunken 3-D frame: dark lines along the top and left, light ones along the bottom and
// right, one pixel wide. Two pixels thick it is a sunken separator line.
class Panel3d : public QWidget {
    Q_OBJECT
public:
    // End points in twips from the control's top-left corner.
    struct Line {
        QPoint from, to;
        OleColor color;
        bool operator==(const Line&) const = default;
    };

    explicit Panel3d(QWidget* parent = nullptr);

    // Line1 top, Line2 bottom, Line3 right, Line4 left.
    const std::array<Line, 4>& lines() const { return m_lines; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeLines(int widthTw, int heightTw);

    std::array<Line, 4> m_lines;
};
