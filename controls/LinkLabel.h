#pragma once

#include <QColor>
#include <QWidget>

// A label styled as a link: transparent, coloured, optionally underlined, hand pointer. It
// reports presses, moves (mouse tracking on) and releases, and a click when a press is
// released over it. Tab reaches it (a click leaves the focus where it was); Space or Enter
// then presses it, and assistive tools see a link with a press action.
//
// Its own widget, not a QLabel: a QLabel that takes the focus lays its text out in a text
// document, a few milliseconds of the main window's start for one line of plain text.
class LinkLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
public:
    // Blue and underlined at first; its text is plain, never read as markup.
    explicit LinkLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // Left and vertically centred at first, as a label's.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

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
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_pressed = false;
};
