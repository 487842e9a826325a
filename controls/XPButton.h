#pragma once

#include "controls/Colors.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

class PropertyBag;
class QMetaProperty;

// The program's one push button: flat face, hover and pressed tints, optional pictures, a
// one-line caption with an access key. It paints onto its own persistent surface and raises
// its own mouse events and Click.
class XPButton : public QWidget {
    Q_OBJECT
    // The saved properties, under their saved names and in the order a definition writes them.
    Q_PROPERTY(QFont Font READ Font WRITE setButtonFont)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledState)
    Q_PROPERTY(OleColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(OleColor HoverColor READ HoverColor WRITE setHoverColor)
    Q_PROPERTY(OleColor BackgroundColor READ BackgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QPixmap PictureHover READ PictureHover WRITE setPictureHover)
    Q_PROPERTY(QPixmap PicturePressed READ PicturePressed WRITE setPicturePressed)
    Q_PROPERTY(bool DrawNoHoverThinLine READ DrawNoHoverThinLine WRITE setDrawNoHoverThinLine)
    Q_PROPERTY(bool NoDown READ NoDown WRITE setNoDown)
    Q_PROPERTY(bool IsPressed READ IsPressed WRITE setIsPressed)
    Q_PROPERTY(AlignH TextAlignH READ TextAlignH WRITE setTextAlignH)
    Q_PROPERTY(AlignV TextAlignV READ TextAlignV WRITE setTextAlignV)
    Q_PROPERTY(AlignH PictureAlignH READ PictureAlignH WRITE setPictureAlignH)
    Q_PROPERTY(AlignV PictureAlignV READ PictureAlignV WRITE setPictureAlignV)
    // Not saved.
    Q_PROPERTY(bool NoRefresh READ NoRefresh WRITE setNoRefresh STORED false)
    // One of a set of buttons where IsPressed marks the current choice (a section, a page, a
    // symbol): assistive tools see it checkable, checked while IsPressed.
    Q_PROPERTY(bool Latching READ Latching WRITE setLatching STORED false)

public:
    // Across (TextAlignH, PictureAlignH). Other values are kept as they are and drawn as a left
    // caption, or a picture against the left edge.
    enum AlignH : int { AlignCenter = 0, AlignLeft = 1, AlignRight = 2 };
    Q_ENUM(AlignH)
    // Down (TextAlignV, PictureAlignV). Other values: top caption, picture against the top edge.
    enum AlignV : int { AlignMiddle = 0, AlignTop = 1, AlignBottom = 2 };
    Q_ENUM(AlignV)

    explicit XPButton(QWidget* parent = nullptr);
    ~XPButton() override;

    // Every setter but NoRefresh repaints.
    QString Caption() const;
    void setCaption(const QString& caption);
    // The button's own setting: a button inside a disabled window still reads true.
    bool Enabled() const;
    void setEnabledState(bool on); // same as QWidget::setEnabled, which also repaints
    QFont Font() const;
    void setButtonFont(const QFont& font);
    OleColor TextColor() const;
    void setTextColor(OleColor c);
    OleColor HoverColor() const;
    void setHoverColor(OleColor c);
    OleColor BackgroundColor() const;
    void setBackgroundColor(OleColor c);
    QPixmap Picture() const;
    void setPicture(const QPixmap& p);
    QPixmap PictureHover() const;
    void setPictureHover(const QPixmap& p);
    QPixmap PicturePressed() const;
    void setPicturePressed(const QPixmap& p);
    bool DrawNoHoverThinLine() const;
    void setDrawNoHoverThinLine(bool on);
    bool NoDown() const;
    void setNoDown(bool on);
    bool IsPressed() const;
    void setIsPressed(bool on);
    AlignH TextAlignH() const;
    void setTextAlignH(AlignH a);
    AlignV TextAlignV() const;
    void setTextAlignV(AlignV a);
    AlignH PictureAlignH() const;
    void setPictureAlignH(AlignH a);
    AlignV PictureAlignV() const;
    void setPictureAlignV(AlignV a);
    bool NoRefresh() const;
    void setNoRefresh(bool on);
    bool Latching() const;
    void setLatching(bool on);

    // Repaints now unless NoRefresh is set.
    void Refresh();

    // A left click at the button's centre, as Enter and assistive tools give it:
    // MouseDown, MouseUp and, unless NoDown, Click. Nothing when disabled.
    void press();

    // Window definitions: reads the saved properties (names case-blind; a missing value takes
    // its default, an unreadable one is skipped) and writes those that differ from defaults.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The access key that the captions set so far (Alt with it raises Click).
    std::optional<QChar> accessKey() const;
    // Pointer over the button, left button held down on it.
    bool isHovered() const;
    bool isHeldDown() const;
    // How many times the button has painted its surface; lets tests see batching.
    int refreshCount() const;

    // The persistent surface the button paints on (what the screen shows).
    const QImage& surface() const;

    // A new member of a control array: same size, place, font, colours and other
    // properties as the template, not yet visible.
    static XPButton* copyOf(const XPButton& model, QWidget* parent);

Q_SIGNALS:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseEnter();
    void MouseLeave();
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ensureSurface();
    void setHovered(bool inside);
    void grabAccessKey();
    QPointF centreTw() const;
    // The left button let go at (x, y) in twips, by the mouse or by Space: MouseUp, then the
    // button comes up and, when it was held down, Click.
    void releaseLeft(Qt::KeyboardModifiers modifiers, float x, float y);
    void pressedStateChanged();
    QVariant defaultValue(const QMetaProperty& property, const XPButton& fresh) const;

    struct State;
    std::unique_ptr<State> d;
};
