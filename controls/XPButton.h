#pragma once

#include "controls/Colors.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class PropertyBag;

// The program's one push button: flat face, hover and pressed tints, optional pictures, a
// one-line caption with an access key. It paints onto its own persistent surface and raises
// its own mouse events and Click.
class XPButton : public QWidget {
    Q_OBJECT
public:
    explicit XPButton(QWidget* parent = nullptr);
    ~XPButton() override;

    // Properties. Getters carry the saved name; every setter but NoRefresh repaints.
    QString Caption() const;
    void setCaption(const QString& caption);
    bool Enabled() const { return isEnabled(); }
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
    int TextAlignH() const;
    void setTextAlignH(int a);
    int TextAlignV() const;
    void setTextAlignV(int a);
    int PictureAlignH() const;
    void setPictureAlignH(int a);
    int PictureAlignV() const;
    void setPictureAlignV(int a);
    bool NoRefresh() const;
    void setNoRefresh(bool on);

    // Repaints now unless NoRefresh is set.
    void Refresh();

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
    bool event(QEvent* event) override;

private:
    void ensureSurface();
    void setHovered(bool inside);
    void grabAccessKey();

    struct State;
    std::unique_ptr<State> d;
};
