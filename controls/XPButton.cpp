#include "controls/XPButton.h"

#include "controls/ButtonLayout.h"
#include "controls/ButtonPaint.h"
#include "controls/Twips.h"
#include "controls/XPButtonAccessible.h"
#include "controls/XPButtonState.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>

namespace {

float toTwips(qreal px) {
    return float(px * twips::PerPixel);
}

int buttonCode(Qt::MouseButtons b) {
    return (b.testFlag(Qt::LeftButton) ? 1 : 0) | (b.testFlag(Qt::RightButton) ? 2 : 0) |
           (b.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

XPButton::XPButton(QWidget* parent) : QWidget(parent), d(std::make_unique<State>()) {
    static const bool accessible = (XPButtonAccessible::install(), true);
    Q_UNUSED(accessible);
    setMouseTracking(true);
    // Tab reaches the button; a click leaves the focus where it was, so a field keeps it.
    setFocusPolicy(Qt::TabFocus);
    // The surface covers the whole widget; nothing underneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

XPButton::~XPButton() = default;

QString XPButton::Caption() const {
    return d->caption;
}
void XPButton::setCaption(const QString& c) {
    const bool renamed = c != d->caption;
    d->caption = c;
    // A caption without an access key leaves the earlier one in force.
    if (const auto key = controls::ScanAccessKey(c)) {
        d->accessKey = key;
        grabAccessKey();
    }
    if (renamed) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    Refresh();
}

void XPButton::grabAccessKey() {
    if (d->shortcutId != 0)
        releaseShortcut(d->shortcutId);
    d->shortcutId = 0;
    if (d->accessKey)
        d->shortcutId = grabShortcut(QKeySequence(
            QKeyCombination(Qt::AltModifier, Qt::Key(d->accessKey->toUpper().unicode()))));
}

std::optional<QChar> XPButton::accessKey() const {
    return d->accessKey;
}

bool XPButton::Enabled() const {
    return !testAttribute(Qt::WA_ForceDisabled);
}
void XPButton::setEnabledState(bool on) {
    const bool before = isEnabled();
    setEnabled(on);
    // QWidget repaints through changeEvent only when the state really changes.
    if (isEnabled() == before)
        Refresh();
}

QFont XPButton::Font() const {
    return font();
}
void XPButton::setButtonFont(const QFont& f) {
    const int before = d->refreshCount;
    setFont(f);
    // A real change has already repainted through changeEvent.
    if (d->refreshCount == before)
        Refresh();
}

OleColor XPButton::TextColor() const {
    return d->textColor;
}
void XPButton::setTextColor(OleColor c) {
    d->textColor = c;
    Refresh();
}

OleColor XPButton::HoverColor() const {
    return d->hoverColor;
}
void XPButton::setHoverColor(OleColor c) {
    d->hoverColor = c;
    Refresh();
}

OleColor XPButton::BackgroundColor() const {
    return d->backColor;
}
void XPButton::setBackgroundColor(OleColor c) {
    d->backColor = c;
    if (!d->surface.isNull())
        d->surface.fill(toQColor(c));
    Refresh();
}

QPixmap XPButton::Picture() const {
    return d->picture;
}
void XPButton::setPicture(const QPixmap& p) {
    d->picture = p;
    d->pictureSize = controls::pictureSizePx(p);
    Refresh();
}

QPixmap XPButton::PictureHover() const {
    return d->pictureHover;
}
void XPButton::setPictureHover(const QPixmap& p) {
    d->pictureHover = p;
    d->pictureHoverSize = controls::pictureSizePx(p);
    Refresh();
}

QPixmap XPButton::PicturePressed() const {
    return d->picturePressed;
}
void XPButton::setPicturePressed(const QPixmap& p) {
    d->picturePressed = p;
    d->picturePressedSize = controls::pictureSizePx(p);
    Refresh();
}

bool XPButton::DrawNoHoverThinLine() const {
    return d->thinLine;
}
void XPButton::setDrawNoHoverThinLine(bool on) {
    d->thinLine = on;
    Refresh();
}

bool XPButton::NoDown() const {
    return d->noDown;
}
void XPButton::setNoDown(bool on) {
    d->noDown = on;
    Refresh();
}

bool XPButton::IsPressed() const {
    return d->isPressed;
}
void XPButton::setIsPressed(bool on) {
    const bool was = d->isPressed;
    d->isPressed = on;
    if (was != on)
        pressedStateChanged();
    Refresh();
}

XPButton::AlignH XPButton::TextAlignH() const {
    return d->textH;
}
void XPButton::setTextAlignH(AlignH a) {
    d->textH = a;
    Refresh();
}

XPButton::AlignV XPButton::TextAlignV() const {
    return d->textV;
}
void XPButton::setTextAlignV(AlignV a) {
    d->textV = a;
    Refresh();
}

XPButton::AlignH XPButton::PictureAlignH() const {
    return d->picH;
}
void XPButton::setPictureAlignH(AlignH a) {
    d->picH = a;
    Refresh();
}

XPButton::AlignV XPButton::PictureAlignV() const {
    return d->picV;
}
void XPButton::setPictureAlignV(AlignV a) {
    d->picV = a;
    Refresh();
}

bool XPButton::NoRefresh() const {
    return d->noRefresh;
}
void XPButton::setNoRefresh(bool on) {
    d->noRefresh = on;
}

bool XPButton::Latching() const {
    return d->latching;
}
void XPButton::setLatching(bool on) {
    d->latching = on;
}

bool XPButton::isHovered() const {
    return d->hovered;
}
bool XPButton::isHeldDown() const {
    return d->held;
}
int XPButton::refreshCount() const {
    return d->refreshCount;
}

const QImage& XPButton::surface() const {
    return d->surface;
}

// A new surface starts in the face colour; after a resize the old drawing stays where it was
// and only the new area is filled. It has the screen's pixel density, so text and pictures are
// drawn at the resolution they are shown.
void XPButton::ensureSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (d->surface.size() == pixels && d->surface.devicePixelRatio() == ratio)
        return;
    QImage fresh(pixels, QImage::Format_RGB32);
    if (fresh.isNull()) {
        d->surface = QImage();
        return;
    }
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(toQColor(d->backColor));
    if (!d->surface.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, d->surface);
    }
    d->surface = fresh;
}

void XPButton::Refresh() {
    if (d->noRefresh)
        return;
    ensureSurface();
    if (d->surface.isNull())
        return;

    controls::ButtonFace f;
    const bool pressed = d->held || (d->isPressed && !d->hovered);
    f.look = pressed      ? controls::Look::Pressed
             : d->hovered ? controls::Look::Hover
                          : controls::Look::Normal;
    f.enabled = isEnabled();
    f.caption = d->caption;
    // The surface is an image, not the widget: every attribute of the widget's font is fixed,
    // or the painter would take the application's for those the widget inherited (such as
    // how the windows' text is rendered).
    f.font = font();
    f.font.setResolveMask(QFont::AllPropertiesResolved);
    f.textColor = d->textColor;
    f.hoverColor = d->hoverColor;
    f.backColor = d->backColor;
    f.thinLine = d->thinLine;
    f.textAlignH = d->textH;
    f.textAlignV = d->textV;
    f.focusMark = d->focusMark && hasFocus();

    if (pressed && !d->picturePressed.isNull()) {
        f.picture = d->picturePressed;
        f.pictureSize = d->picturePressedSize;
    } else if (d->hovered && !d->pictureHover.isNull()) {
        f.picture = d->pictureHover;
        f.pictureSize = d->pictureHoverSize;
    } else {
        f.picture = d->picture;
        f.pictureSize = d->pictureSize;
    }
    // Every picture is placed by the size of the normal one.
    f.pictureTw = controls::PicturePlace(width() * twips::PerPixel, height() * twips::PerPixel,
                                         d->pictureSize, d->picH, d->picV);

    controls::paintButton(d->surface, f);
    ++d->refreshCount;
    update();
}

void XPButton::paintEvent(QPaintEvent*) {
    // Exposure only shows the surface; it never paints the button, unless the window moved to
    // a screen of another pixel density and the surface must be drawn anew at it.
    if (!d->surface.isNull() && d->surface.devicePixelRatio() != devicePixelRatioF())
        Refresh();
    ensureSurface();
    QPainter p(this);
    p.drawImage(0, 0, d->surface);
}

void XPButton::resizeEvent(QResizeEvent*) {
    ensureSurface();
    Refresh();
}

void XPButton::showEvent(QShowEvent*) {
    d->noRefresh = false;
    Refresh();
}

void XPButton::hideEvent(QHideEvent*) {
    // Qt delivers the leave of a hidden widget itself; nothing to detach.
}

void XPButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        // A disabled widget never sees the release, so a press must not outlive it.
        if (!isEnabled())
            d->held = false;
        Refresh();
    } else if (e->type() == QEvent::FontChange) {
        Refresh();
    }
    QWidget::changeEvent(e);
}

void XPButton::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    // Whether the platform itself tracks this press (real input, not a synthetic event).
    const bool tracked = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    QPointer<XPButton> self(this);
    Q_EMIT MouseDown(1, shiftCode(e->modifiers()), toTwips(e->position().x()),
                     toTwips(e->position().y()));
    if (!self || d->noDown)
        return;
    // A handler that ran a modal dialog may have let the release go to that dialog; holding the
    // button down then would leave it pressed with no release to come.
    if (tracked && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        return;
    d->held = true;
    Refresh();
}

void XPButton::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const Qt::MouseButtons held = e->buttons();
    QPointer<XPButton> self(this);
    Q_EMIT MouseMove(buttonCode(held), shiftCode(e->modifiers()), toTwips(e->position().x()),
                     toTwips(e->position().y()));
    // Qt tells the widget when the pointer leaves, so every move counts as inside.
    if (self && held == Qt::NoButton)
        setHovered(true);
}

void XPButton::setHovered(bool inside) {
    if (d->hovered == inside)
        return;
    const bool keep = d->noRefresh;
    d->noRefresh = true;
    QPointer<XPButton> self(this);
    if (inside)
        Q_EMIT MouseEnter();
    else
        Q_EMIT MouseLeave();
    if (!self)
        return;
    d->held = false;
    d->hovered = inside;
    d->noRefresh = keep;
    Refresh();
}

void XPButton::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    // Wherever the pointer is now: the press on the button is what counts.
    releaseLeft(e->modifiers(), toTwips(e->position().x()), toTwips(e->position().y()));
}

void XPButton::releaseLeft(Qt::KeyboardModifiers modifiers, float x, float y) {
    QPointer<XPButton> self(this);
    Q_EMIT MouseUp(1, shiftCode(modifiers), x, y);
    if (!self || d->noDown)
        return;
    const bool was = d->held;
    d->held = false;
    Refresh();
    if (was)
        Q_EMIT Click();
}

void XPButton::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton)
        Q_EMIT DblClick();
}

void XPButton::enterEvent(QEnterEvent*) {
    // Hover starts with the first move over the button, so MouseMove comes before MouseEnter.
}

void XPButton::leaveEvent(QEvent*) {
    if (!d->hovered)
        return;
    d->hovered = false;
    Refresh();
    Q_EMIT MouseLeave();
}

bool XPButton::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut) {
        auto* se = static_cast<QShortcutEvent*>(e);
        if (se->shortcutId() == d->shortcutId && isEnabled() && isVisible()) {
            Q_EMIT Click();
            return true;
        }
    }
    return QWidget::event(e);
}

QPointF XPButton::centreTw() const {
    return {width() * twips::PerPixel / 2.0, height() * twips::PerPixel / 2.0};
}

void XPButton::press() {
    if (!isEnabled())
        return;
    const QPointF at = centreTw();
    QPointer<XPButton> self(this);
    Q_EMIT MouseDown(1, 0, float(at.x()), float(at.y()));
    if (!self)
        return;
    Q_EMIT MouseUp(1, 0, float(at.x()), float(at.y()));
    if (self && !d->noDown)
        Q_EMIT Click();
}

namespace {
bool isPressKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Space &&
           (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}
bool isEnterKey(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

// Space is a left click at the button's centre: down on the press, up and Click on the release.
// Enter presses at once, as a focused push button does everywhere on the desktop.
void XPButton::keyPressEvent(QKeyEvent* e) {
    if (isEnterKey(e)) {
        e->accept();
        if (!e->isAutoRepeat() && !d->keyDown) {
            d->focusMark = true;
            press();
        }
        return;
    }
    if (!isPressKey(e)) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    if (e->isAutoRepeat() || d->keyDown)
        return;
    d->keyDown = true;
    d->focusMark = true;
    const bool hadFocus = hasFocus();
    const QPointF at = centreTw();
    QPointer<XPButton> self(this);
    Q_EMIT MouseDown(1, shiftCode(e->modifiers()), float(at.x()), float(at.y()));
    if (!self)
        return;
    // A handler that opened a modal window has taken the focus, and the release with it.
    if (hadFocus && !hasFocus()) {
        d->keyDown = false;
        return;
    }
    if (!d->noDown) {
        d->held = true;
        Refresh();
    }
}

void XPButton::keyReleaseEvent(QKeyEvent* e) {
    if (!isPressKey(e) && !(e->key() == Qt::Key_Space && d->keyDown)) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    e->accept();
    if (e->isAutoRepeat() || !d->keyDown)
        return;
    d->keyDown = false;
    const QPointF at = centreTw();
    releaseLeft(e->modifiers(), float(at.x()), float(at.y()));
}

// The focus mark shows once the keyboard brought the focus or was used on the button, and
// comes back with the window.
void XPButton::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        d->focusMark = true;
    else if (e->reason() != Qt::ActiveWindowFocusReason)
        d->focusMark = false;
    Refresh();
}

void XPButton::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        d->focusMark = false;
    // A Space press whose release will never come here.
    if (d->keyDown) {
        d->keyDown = false;
        d->held = false;
    }
    Refresh();
}

void XPButton::pressedStateChanged() {
    QAccessible::State changed;
    changed.pressed = true;
    changed.checked = d->latching;
    QAccessibleStateChangeEvent e(this, changed);
    QAccessible::updateAccessibility(&e);
}
