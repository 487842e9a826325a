#pragma once

#include "barcodes/Decode.h"
#include "barcodes/DrawBarCode.h"
#include "controls/SectionWindow.h"
#include "printing/Printout.h"

#include <QImage>
#include <array>
#include <memory>
#include <optional>

class BarcodePicture;
namespace barcodes {
class PrefixIndex;
} // namespace barcodes
class QComboBox;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QImage;
class QKeyEvent;
class QLabel;
class QLineEdit;
class TabStrip;
class XPButton;

namespace pictures {
struct Answer;
class PictureFromUser;
} // namespace pictures

// The barcode section: a decoding page that judges a typed EAN-13, EAN-8 or UPC-12 code and
// a generation page that composes a new EAN code; both draw the code and save the drawing.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createFrame();
    void createDecodingPage();
    void createGenerationPage();

    // Fills the range list from the prefix table and selects its first entry.
    void fillRangeCombo();
    // Fills the prefix list from the given row and selects its first entry.
    void fillPrefixCombo(int row);

    void onTypeChosen();
    void decode();
    void onRangeChosen();
    void onPrefixChosen();
    void generate();
    void saveComposedPicture();
    void saveDecodedPicture();

    barcodes::BarcodeType selectedType() const;
    bool licenceChosen() const;
    void showDecoded(const barcodes::DecodeResult& result);
    // Limits typing in the code field to `count` characters without cutting what is there already.
    void limitCodeLength(int count);

    // The code read from a picture on the decoding page: dropped, pasted or opened from the
    // code field's context menu (BarcodesWindowPicture.cpp).
    void setupPictureInput();
    bool decodingPageShown() const;
    // Drops of pictures onto the code field and Ctrl+V on the page's controls, before the
    // controls' own handling; true when taken.
    bool pictureEvent(QObject* watched, QEvent* event);
    void showCodeContextMenu(const QPoint& pos);
    void showPictureContextMenu(const QPoint& pos);
    void openPicture();
    void pastePicture();
    // The code read from the picture in the reader process: decoded as the decode button does,
    // or the user is told that the picture holds none.
    void onPictureRead(const pictures::Answer& answer);

    // Window-level controls; the tab strip holds TabButton(0..1), Picture1(0..1) and Line1.
    TabStrip* m_tabs = nullptr;
    QWidget* m_typePanel = nullptr;
    QLabel* m_typeCaption = nullptr;
    QComboBox* m_typeCombo = nullptr;

    // Decoding page.
    QLabel* m_codeCaption = nullptr;
    QLineEdit* m_codeEdit = nullptr;
    QComboBox* m_licenceCombo = nullptr;
    XPButton* m_decodeButton = nullptr;
    QFrame* m_decodedFrame = nullptr;
    BarcodePicture* m_decodedPicture = nullptr;
    XPButton* m_saveDecodedButton = nullptr;
    std::array<QLabel*, 4> m_resultCaptions{};
    std::array<QLabel*, 4> m_resultValues{};
    QLabel* m_noteIcon = nullptr;
    QLabel* m_noteTitle = nullptr;
    QLabel* m_noteText = nullptr;

    // Generation page.
    QLabel* m_rangeCaption = nullptr;
    QComboBox* m_rangeCombo = nullptr;
    QLabel* m_prefixCaption = nullptr;
    QComboBox* m_prefixCombo = nullptr;
    QLabel* m_makerCaption = nullptr;
    QLineEdit* m_makerEdit = nullptr;
    QLabel* m_makerDigitsLabel = nullptr;
    QLabel* m_productCaption = nullptr;
    QLineEdit* m_productEdit = nullptr;
    QLabel* m_productDigitsLabel = nullptr;
    QFrame* m_composedFrame = nullptr;
    BarcodePicture* m_composedPicture = nullptr;
    XPButton* m_generateButton = nullptr;
    QLabel* m_composedCaption = nullptr;
    QLineEdit* m_composedEdit = nullptr;
    XPButton* m_saveComposedButton = nullptr;
    QLabel* m_warningIcon = nullptr;
    QLabel* m_warningTitle = nullptr;
    QLabel* m_internalUseNote = nullptr;
    QLabel* m_examplesOnlyNote = nullptr;

    pictures::PictureFromUser* m_reading = nullptr;

    // The prefix table of the chosen type.
    const barcodes::PrefixIndex* m_table = nullptr;
    int m_codeDigits = 0;
    // The last results: what the pages show and print.
    std::optional<barcodes::DecodeResult> m_decoded;
    std::optional<barcodes::BarcodeDrawing> m_composed;
};
