#pragma once

class QString;
class QWidget;
class XPButton;

// Controls both barcode pages make alike.
namespace barcodes {

// The control's font in bold: the code fields and the licence mark.
void makeBold(QWidget* control);

// "Сохранить как BMP" with its picture, placed in twips; disabled until there is a code.
XPButton* placeSaveButton(QWidget* parent, const QString& name, int left, int top);

} // namespace barcodes
