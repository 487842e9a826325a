#pragma once

#include "barcodes/BarcodeType.h"
#include "controls/SectionWindow.h"
#include "printing/Printout.h"

class QComboBox;
class QLabel;
class TabStrip;

namespace barcodes {
class DecodingPage;
class GenerationPage;
class MarkingPage;
class PrefixIndex;
} // namespace barcodes

// The barcode section: a decoding page that judges a typed EAN-13, EAN-8 or UPC-12 code and
// a generation page that composes a new EAN code, both drawing the code and saving the
// drawing; and a marking-code page that explains a marking code of «Честный знак» or any GS1
// code. The window holds the tabs and the type list the first two pages follow.
class BarcodesWindow : public SectionWindow, public printing::Printout {
    Q_OBJECT
    // True while a picture is being read (in the reader process); Escape stops it.
    Q_PROPERTY(bool readingPicture READ isReadingPicture NOTIFY readingPictureChanged)
public:
    explicit BarcodesWindow(QWidget* parent = nullptr);
    ~BarcodesWindow() override;

    bool isReadingPicture() const;

Q_SIGNALS:
    void readingPictureChanged(bool reading);

public:
    printing::Printout* printout() override { return this; }
    void loadContent() override;
    void ToPrinter(printing::PrintSurface& printer) override;

private:
    void createTypePanel();
    barcodes::BarcodeType selectedType() const;
    void onTypeChosen();
    // A picture on the decoding page holds a code of this type: chosen as the user would.
    void chooseType(barcodes::BarcodeType type);

    // The type list belongs to the first two pages: hidden on the marking-code page.
    void onPageShown(int index);

    // TabButton(0..2) over the pages Picture1(0..2), and Line1.
    TabStrip* m_tabs = nullptr;
    barcodes::DecodingPage* m_decoding = nullptr;
    barcodes::GenerationPage* m_generation = nullptr;
    barcodes::MarkingPage* m_marking = nullptr;
    QWidget* m_typePanel = nullptr;
    QLabel* m_typeCaption = nullptr;
    QComboBox* m_typeCombo = nullptr;
    // The prefix table of the chosen type.
    const barcodes::PrefixIndex* m_table = nullptr;
};
