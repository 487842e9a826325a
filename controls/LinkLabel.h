#pragma once

#include <QColor>
#include <QLabel>

// A label styled as a link: transparent, coloured, optionally underlined, hand pointer. It
// reports presses, moves (mouse tracking on) and releases, and a click when a press is
// released over it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    // Blue and underlined at first; its text is plain, never read as markup.
    explicit LinkLabel(QWidget* parent = nullptr);

    void setLook(const QColor& color, bool underline);
    QColor color() const;
    bool underlined() const;

Q_SIGNALS:
    void mouseDown();
    void mouseMoved();
    void mouseUp();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
