#pragma once

#include <QColor>
#include <QLabel>

// A label styled as a link: transparent, coloured, optionally underlined, hand pointer. It
// reports presses, moves (mouse tracking on) and releases, and a click when a press is
// released over it. Tab reaches it (a click leaves the focus where it was); Space or Enter
// then presses it, and assistive tools see a link with a press action.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    // Blue and underlined at first; its text is plain, never read as markup.
    explicit LinkLabel(QWidget* parent = nullptr);

    void setLook(const QColor& color, bool underline);
    QColor color() const;
    bool underlined() const;

    // A press and release over the link, as the keyboard and assistive tools give it:
    // mouseDown, mouseUp, clicked.
    void activate();

Q_SIGNALS:
    void mouseDown();
    void mouseMoved();
    void mouseUp();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};
