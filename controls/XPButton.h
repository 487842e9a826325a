#pragma once

#include "controls/Colors.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <memory>
#include <optional>

// The program's one push button: flat face, hover and pressed tints, optional pictures, a
// one-line caption with an access key. It paints onto its own persistent surface, which the
// screen shows, and besides the Qt button's signals raises its own mouse events in twips.
//
// From QAbstractButton it takes the caption as its text, the held-down state (isDown(),
// pressed(), released()), clicked(), click() and checkable/checked. The pointer, Space and
// Enter it handles itself: a release anywhere after a press on it clicks, and NoDown presses
// that never click.
class XPButton : public QAbstractButton {
    Q_OBJECT
    // Besides QWidget's font and enabled and QAbstractButton's text, down, checkable and
    // checked: what tools read of the button.
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(OleColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(OleColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(OleColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(QPixmap pictureHover READ pictureHover WRITE setPictureHover)
    Q_PROPERTY(QPixmap picturePressed READ picturePressed WRITE setPicturePressed)
    Q_PROPERTY(bool drawNoHoverThinLine READ drawNoHoverThinLine WRITE setDrawNoHoverThinLine)
    Q_PROPERTY(bool noDown READ noDown WRITE setNoDown)
    Q_PROPERTY(bool latched READ isLatched WRITE setLatched)
    Q_PROPERTY(AlignH textAlignH READ textAlignH WRITE setTextAlignH)
    Q_PROPERTY(AlignV textAlignV READ textAlignV WRITE setTextAlignV)
    Q_PROPERTY(AlignH pictureAlignH READ pictureAlignH WRITE setPictureAlignH)
    Q_PROPERTY(AlignV pictureAlignV READ pictureAlignV WRITE setPictureAlignV)
    Q_PROPERTY(bool noRefresh READ noRefresh WRITE setNoRefresh STORED false)

public:
    // Across (textAlignH, pictureAlignH). Other values are kept as they are and drawn as a left
    // caption, or a picture against the left edge.
    enum AlignH : int { AlignCenter = 0, AlignLeft = 1, AlignRight = 2 };
    Q_ENUM(AlignH)
    // Down (textAlignV, pictureAlignV). Other values: top caption, picture against the top edge.
    enum AlignV : int { AlignMiddle = 0, AlignTop = 1, AlignBottom = 2 };
    Q_ENUM(AlignV)

    explicit XPButton(QWidget* parent = nullptr);
    ~XPButton() override;

    // Every setter but setNoRefresh repaints the surface, also when the value stays the same.
    // The caption is the button's text; a single "&" marks its access key, and a caption
    // without one leaves the earlier key in force (setText follows Qt's own rule instead).
    QString caption() const;
    void setCaption(const QString& caption);
    OleColor textColor() const;
    void setTextColor(OleColor c);
    OleColor hoverColor() const;
    void setHoverColor(OleColor c);
    // The face; a change clears the whole surface to it.
    OleColor backgroundColor() const;
    void setBackgroundColor(OleColor c);
    QPixmap picture() const;
    void setPicture(const QPixmap& p);
    QPixmap pictureHover() const;
    void setPictureHover(const QPixmap& p);
    QPixmap picturePressed() const;
    void setPicturePressed(const QPixmap& p);
    bool drawNoHoverThinLine() const;
    void setDrawNoHoverThinLine(bool on);
    // A left press that neither shows the pressed look nor leads to clicked(); mouseDown and
    // mouseUp still come, and the access key still clicks.
    bool noDown() const;
    void setNoDown(bool on);
    // The latched pressed state: the pressed look whenever the pointer is not over the button.
    // A checkable button (one of a set whose latched member is the current choice: a section,
    // a page, a symbol) keeps it as its checked state; a click does not toggle it, the window
    // latches the button it makes current.
    bool isLatched() const;
    void setLatched(bool on);
    AlignH textAlignH() const;
    void setTextAlignH(AlignH a);
    AlignV textAlignV() const;
    void setTextAlignV(AlignV a);
    AlignH pictureAlignH() const;
    void setPictureAlignH(AlignH a);
    AlignV pictureAlignV() const;
    void setPictureAlignV(AlignV a);
    // While set, changes are not painted: a batch of them is painted once, by update() or by
    // the next setter after it is cleared. Set from creation until the button is first shown.
    bool noRefresh() const;
    void setNoRefresh(bool on);

    // A left click at the button's centre, as Enter and assistive tools give it: mouseDown,
    // mouseUp and, unless noDown, click(). Nothing when disabled.
    void press();

    // The access key that the captions set so far (Alt with it clicks).
    std::optional<QChar> accessKey() const;
    // The pointer is over the button (set by its first move there, cleared when it leaves).
    bool isHovered() const;
    // How many times the button has painted its surface; lets tests see batching.
    int refreshCount() const;

    // The persistent surface the button paints on (what the screen shows).
    const QImage& surface() const;

    // A new member of a control array: same size, place, font, colours and other
    // properties as the template, not yet visible.
    static XPButton* copyOf(const XPButton& model, QWidget* parent);

Q_SIGNALS:
    // The mouse on the button, in the button's own units. button: 1 left, 2 right, 4 middle;
    // shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips from the top-left corner. Only the left
    // button goes down and up; a move reports whatever buttons are held.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void mouseEnter();
    void mouseLeave();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    // Paints the surface now and shows it, or, while noRefresh is set, leaves it for later.
    void refresh();
    void paintSurface();
    void ensureSurface();
    void setHovered(bool inside);
    void applyAccessKey();
    QPointF centreTw() const;
    // The left button let go at (x, y) in twips, by the mouse or by Space: mouseUp, then the
    // button comes up and, when it was held down, clicked().
    void releaseLeft(Qt::KeyboardModifiers modifiers, float x, float y);
    void latchedStateChanged();

    struct State;
    std::unique_ptr<State> d;
};
