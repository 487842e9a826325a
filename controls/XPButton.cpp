// Placeholder implementation: replaced by the full painting and event handling.
#include "controls/XPButton.h"

#include <QMouseEvent>
#include <QPainter>

struct XPButton::State {
    QString caption;
    QFont font;
    OleColor textColor = syscolor::ButtonText;
    OleColor hoverColor = syscolor::Highlight;
    OleColor backColor = syscolor::ButtonFace;
    QPixmap picture, pictureHover, picturePressed;
    bool thinLine = false, noDown = false, isPressed = false, noRefresh = true;
    int textH = 0, textV = 0, picH = 0, picV = 0;
    bool held = false;
    QImage surface;
};

XPButton::XPButton(QWidget* parent) : QWidget(parent), d(new State) {}
XPButton::~XPButton() {
    delete d;
}

QString XPButton::Caption() const {
    return d->caption;
}
void XPButton::setCaption(const QString& c) {
    d->caption = c;
    Refresh();
}
void XPButton::setEnabledState(bool on) {
    setEnabled(on);
}
QFont XPButton::Font() const {
    return font();
}
void XPButton::setButtonFont(const QFont& f) {
    setFont(f);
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
    Refresh();
}
QPixmap XPButton::Picture() const {
    return d->picture;
}
void XPButton::setPicture(const QPixmap& p) {
    d->picture = p;
    Refresh();
}
QPixmap XPButton::PictureHover() const {
    return d->pictureHover;
}
void XPButton::setPictureHover(const QPixmap& p) {
    d->pictureHover = p;
    Refresh();
}
QPixmap XPButton::PicturePressed() const {
    return d->picturePressed;
}
void XPButton::setPicturePressed(const QPixmap& p) {
    d->picturePressed = p;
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
    d->isPressed = on;
    Refresh();
}
int XPButton::TextAlignH() const {
    return d->textH;
}
void XPButton::setTextAlignH(int a) {
    d->textH = a;
    Refresh();
}
int XPButton::TextAlignV() const {
    return d->textV;
}
void XPButton::setTextAlignV(int a) {
    d->textV = a;
    Refresh();
}
int XPButton::PictureAlignH() const {
    return d->picH;
}
void XPButton::setPictureAlignH(int a) {
    d->picH = a;
    Refresh();
}
int XPButton::PictureAlignV() const {
    return d->picV;
}
void XPButton::setPictureAlignV(int a) {
    d->picV = a;
    Refresh();
}
bool XPButton::NoRefresh() const {
    return d->noRefresh;
}
void XPButton::setNoRefresh(bool on) {
    d->noRefresh = on;
}
const QImage& XPButton::surface() const {
    return d->surface;
}

void XPButton::Refresh() {
    if (d->noRefresh || width() <= 0 || height() <= 0)
        return;
    d->surface = QImage(size(), QImage::Format_RGB32);
    QPainter p(&d->surface);
    p.fillRect(rect(), toQColor(d->isPressed || d->held ? d->hoverColor : d->backColor));
    p.drawPixmap(1, 1, d->picture);
    p.setPen(toQColor(d->textColor));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, d->caption);
    update();
}

XPButton* XPButton::copyOf(const XPButton& model, QWidget* parent) {
    auto* b = new XPButton(parent);
    *b->d = *model.d;
    b->setGeometry(model.geometry());
    b->setFont(model.font());
    b->hide();
    return b;
}

void XPButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, d->surface);
}
void XPButton::resizeEvent(QResizeEvent*) {
    Refresh();
}
void XPButton::showEvent(QShowEvent*) {
    d->noRefresh = false;
    Refresh();
}
void XPButton::hideEvent(QHideEvent*) {}
void XPButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange)
        Refresh();
    QWidget::changeEvent(e);
}
void XPButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    Q_EMIT MouseDown(1, 0, float(e->position().x() * 15), float(e->position().y() * 15));
    if (!d->noDown) {
        d->held = true;
        Refresh();
    }
}
void XPButton::mouseMoveEvent(QMouseEvent*) {}
void XPButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    Q_EMIT MouseUp(1, 0, float(e->position().x() * 15), float(e->position().y() * 15));
    if (d->noDown)
        return;
    const bool was = d->held;
    d->held = false;
    Refresh();
    if (was)
        Q_EMIT Click();
}
void XPButton::mouseDoubleClickEvent(QMouseEvent*) {
    Q_EMIT DblClick();
}
void XPButton::enterEvent(QEnterEvent*) {}
void XPButton::leaveEvent(QEvent*) {}
bool XPButton::event(QEvent* e) {
    return QWidget::event(e);
}
