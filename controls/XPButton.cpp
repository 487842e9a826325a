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
#include <QMetaProperty>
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

XPButton::XPButton(QWidget* parent) : QAbstractButton(parent), d(std::make_unique<State>()) {
    static const bool accessible = (XPButtonAccessible::install(), true);
    Q_UNUSED(accessible);
    setMouseTracking(true);
    // Tab reaches the button; a click leaves the focus where it was, so a field keeps it.
    setFocusPolicy(Qt::TabFocus);
    // The surface covers the whole widget; nothing underneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

XPButton::~XPButton() = default;

QString XPButton::caption() const {
    return text();
}
void XPButton::setCaption(const QString& c) {
    // A caption without an access key leaves the earlier one in force.
    if (const auto key = controls::ScanAccessKey(c))
        d->accessKey = key;
    // The button's text (assistive tools hear the new name); Qt's own access key from it is
    // replaced by the one the captions set.
    setText(c);
    applyAccessKey();
    refresh();
}

void XPButton::applyAccessKey() {
    setShortcut(d->accessKey ? QKeySequence(QKeyCombination(
                                   Qt::AltModifier, Qt::Key(d->accessKey->toUpper().unicode())))
                             : QKeySequence());
}

std::optional<QChar> XPButton::accessKey() const {
    return d->accessKey;
}

OleColor XPButton::textColor() const {
    return d->textColor;
}
void XPButton::setTextColor(OleColor c) {
    d->textColor = c;
    refresh();
}

OleColor XPButton::hoverColor() const {
    return d->hoverColor;
}
void XPButton::setHoverColor(OleColor c) {
    d->hoverColor = c;
    refresh();
}

OleColor XPButton::backgroundColor() const {
    return d->backColor;
}
void XPButton::setBackgroundColor(OleColor c) {
    d->backColor = c;
    if (!d->surface.isNull())
        d->surface.fill(toQColor(c));
    refresh();
}

QPixmap XPButton::picture() const {
    return d->picture;
}
void XPButton::setPicture(const QPixmap& p) {
    d->picture = p;
    d->pictureSize = controls::pictureSizePx(p);
    refresh();
}

QPixmap XPButton::pictureHover() const {
    return d->pictureHover;
}
void XPButton::setPictureHover(const QPixmap& p) {
    d->pictureHover = p;
    d->pictureHoverSize = controls::pictureSizePx(p);
    refresh();
}

QPixmap XPButton::picturePressed() const {
    return d->picturePressed;
}
void XPButton::setPicturePressed(const QPixmap& p) {
    d->picturePressed = p;
    d->picturePressedSize = controls::pictureSizePx(p);
    refresh();
}

bool XPButton::drawNoHoverThinLine() const {
    return d->thinLine;
}
void XPButton::setDrawNoHoverThinLine(bool on) {
    d->thinLine = on;
    refresh();
}

bool XPButton::noDown() const {
    return d->noDown;
}
void XPButton::setNoDown(bool on) {
    d->noDown = on;
    refresh();
}

bool XPButton::isLatched() const {
    return d->latched;
}
void XPButton::setLatched(bool on) {
    // A checkable button keeps it as its checked state: checkStateSet() takes it from there.
    if (isCheckable()) {
        setChecked(on);
        return;
    }
    const bool was = d->latched;
    d->latched = on;
    if (was != on)
        latchedStateChanged();
    refresh();
}

void XPButton::checkStateSet() {
    if (!isCheckable()) {
        refresh();
        return;
    }
    const bool was = d->latched;
    d->latched = isChecked();
    if (was != d->latched)
        latchedStateChanged();
    refresh();
}

void XPButton::nextCheckState() {
    // A click does not toggle the latch: the window latches the button it makes current.
}

XPButton::AlignH XPButton::textAlignH() const {
    return d->textH;
}
void XPButton::setTextAlignH(AlignH a) {
    d->textH = a;
    refresh();
}

XPButton::AlignV XPButton::textAlignV() const {
    return d->textV;
}
void XPButton::setTextAlignV(AlignV a) {
    d->textV = a;
    refresh();
}

XPButton::AlignH XPButton::pictureAlignH() const {
    return d->picH;
}
void XPButton::setPictureAlignH(AlignH a) {
    d->picH = a;
    refresh();
}

XPButton::AlignV XPButton::pictureAlignV() const {
    return d->picV;
}
void XPButton::setPictureAlignV(AlignV a) {
    d->picV = a;
    refresh();
}

bool XPButton::noRefresh() const {
    return d->noRefresh;
}
void XPButton::setNoRefresh(bool on) {
    d->noRefresh = on;
}

bool XPButton::isHovered() const {
    return d->hovered;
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

void XPButton::refresh() {
    if (d->noRefresh) {
        d->dirty = true;
        return;
    }
    paintSurface();
    update();
}

void XPButton::paintSurface() {
    ensureSurface();
    if (d->surface.isNull())
        return;
    d->dirty = false;

    controls::ButtonFace f;
    const bool held = isDown();
    const bool pressed = held || (d->latched && !d->hovered);
    f.look = pressed      ? controls::Look::Pressed
             : d->hovered ? controls::Look::Hover
                          : controls::Look::Normal;
    f.enabled = isEnabled();
    f.caption = text();
    d->paintedCaption = f.caption;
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
}

void XPButton::paintEvent(QPaintEvent*) {
    // Exposure only shows the surface. It is painted here only for changes that waited
    // (made while noRefresh was set, or a text set with setText), or when the window moved to
    // a screen of another pixel density and the surface must be drawn anew at it.
    const bool otherDensity =
        !d->surface.isNull() && d->surface.devicePixelRatio() != devicePixelRatioF();
    if (!d->noRefresh && (d->dirty || otherDensity || d->paintedCaption != text()))
        paintSurface();
    ensureSurface();
    QPainter p(this);
    p.drawImage(0, 0, d->surface);
}

void XPButton::resizeEvent(QResizeEvent*) {
    ensureSurface();
    refresh();
}

void XPButton::showEvent(QShowEvent*) {
    d->noRefresh = false;
    refresh();
}

void XPButton::changeEvent(QEvent* e) {
    // A disabled button never sees the release, so QAbstractButton lets a press go with it.
    QAbstractButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
        refresh();
}

void XPButton::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    // Whether the platform itself tracks this press (real input, not a synthetic event).
    const bool tracked = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    QPointer<XPButton> self(this);
    Q_EMIT mouseDown(1, shiftCode(e->modifiers()), toTwips(e->position().x()),
                     toTwips(e->position().y()));
    if (!self || d->noDown)
        return;
    // A handler that ran a modal dialog may have let the release go to that dialog; holding the
    // button down then would leave it pressed with no release to come.
    if (tracked && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        return;
    setDown(true);
    refresh();
    Q_EMIT pressed();
}

void XPButton::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const Qt::MouseButtons held = e->buttons();
    QPointer<XPButton> self(this);
    Q_EMIT mouseMove(buttonCode(held), shiftCode(e->modifiers()), toTwips(e->position().x()),
                     toTwips(e->position().y()));
    // Qt tells the widget when the pointer leaves, so every move counts as inside. Hover
    // starts with the first move over the button, so mouseMove comes before mouseEnter.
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
        Q_EMIT mouseEnter();
    else
        Q_EMIT mouseLeave();
    if (!self)
        return;
    // No mouse button is held here, so nothing holds the button down either.
    const bool wasDown = isDown();
    setDown(false);
    d->hovered = inside;
    d->noRefresh = keep;
    refresh();
    if (wasDown)
        Q_EMIT released();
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
    Q_EMIT mouseUp(1, shiftCode(modifiers), x, y);
    if (!self || d->noDown)
        return;
    const bool was = isDown();
    setDown(false);
    refresh();
    if (!was)
        return;
    Q_EMIT released();
    if (self)
        Q_EMIT clicked(isChecked());
}

void XPButton::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

void XPButton::leaveEvent(QEvent*) {
    if (!d->hovered)
        return;
    d->hovered = false;
    refresh();
    Q_EMIT mouseLeave();
}

bool XPButton::event(QEvent* e) {
    // The access key clicks at once, whatever noDown says: no mouse events, no pressed look.
    if (e->type() == QEvent::Shortcut && !shortcut().isEmpty() &&
        static_cast<QShortcutEvent*>(e)->key() == shortcut()) {
        if (isEnabled() && isVisible())
            click();
        return true;
    }
    return QAbstractButton::event(e);
}

QPointF XPButton::centreTw() const {
    return {width() * twips::PerPixel / 2.0, height() * twips::PerPixel / 2.0};
}

void XPButton::press() {
    if (!isEnabled())
        return;
    const QPointF at = centreTw();
    QPointer<XPButton> self(this);
    Q_EMIT mouseDown(1, 0, float(at.x()), float(at.y()));
    if (!self)
        return;
    Q_EMIT mouseUp(1, 0, float(at.x()), float(at.y()));
    if (self && !d->noDown)
        click();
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

// Space is a left click at the button's centre: down on the press, up and clicked() on the
// release. Enter presses at once, as a focused push button does everywhere on the desktop.
// Other keys (the arrows among them) go to the window as from any widget.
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
    Q_EMIT mouseDown(1, shiftCode(e->modifiers()), float(at.x()), float(at.y()));
    if (!self)
        return;
    // A handler that opened a modal window has taken the focus, and the release with it.
    if (hadFocus && !hasFocus()) {
        d->keyDown = false;
        return;
    }
    if (!d->noDown) {
        setDown(true);
        refresh();
        Q_EMIT pressed();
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
// comes back with the window. A press the mouse holds outlives the focus.
void XPButton::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        d->focusMark = true;
    else if (e->reason() != Qt::ActiveWindowFocusReason)
        d->focusMark = false;
    refresh();
}

void XPButton::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        d->focusMark = false;
    // A Space press whose release will never come here.
    const bool wasDown = d->keyDown && isDown();
    if (d->keyDown) {
        d->keyDown = false;
        setDown(false);
    }
    refresh();
    if (wasDown)
        Q_EMIT released();
}

void XPButton::latchedStateChanged() {
    QAccessible::State changed;
    changed.pressed = true;
    changed.checked = isCheckable();
    QAccessibleStateChangeEvent e(this, changed);
    QAccessible::updateAccessibility(&e);
}

XPButton* XPButton::copyOf(const XPButton& model, QWidget* parent) {
    auto* b = new XPButton(parent);
    b->setVisible(false);
    b->setGeometry(model.geometry());
    b->setToolTip(model.toolTip());
    b->setFont(model.font());
    b->setEnabled(!model.testAttribute(Qt::WA_ForceDisabled));
    // Before the latch, which a checkable button keeps as its checked state.
    b->setCheckable(model.isCheckable());
    // The button's own properties, each declared once, in the class.
    const QMetaObject& mo = staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        if (mo.property(i).isStored())
            mo.property(i).write(b, mo.property(i).read(&model));
    // A caption without an access key may follow one that set it.
    b->d->accessKey = model.d->accessKey;
    b->applyAccessKey();
    return b;
}
