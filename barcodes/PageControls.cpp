#include "barcodes/PageControls.h"

#include "controls/Geometry.h"
#include "controls/SvgPicture.h"
#include "controls/XPButton.h"

namespace barcodes {

void makeBold(QWidget* control) {
    QFont f = control->font();
    f.setBold(true);
    control->setFont(f);
}

XPButton* placeSaveButton(QWidget* parent, const QString& name, int left, int top) {
    auto* b = placeControl<XPButton>(parent, name, left, top, 1875, 375);
    b->setCaption(QStringLiteral("Сохранить как BMP"));
    b->setPicture(
        svgPicture(QStringLiteral(":/barcodes/save.svg"), {16, 16}, b->devicePixelRatioF()));
    b->setPictureAlignH(XPButton::AlignLeft);
    b->setTextAlignH(XPButton::AlignRight);
    b->setDrawNoHoverThinLine(true);
    b->setEnabled(false);
    return b;
}

} // namespace barcodes
