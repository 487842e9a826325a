#pragma once

#include "barcodes/BarcodeType.h"
#include "barcodes/Decode.h"

#include <QWidget>
#include <array>
#include <optional>

class BarcodePicture;
class CodeFieldValidator;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class XPButton;

namespace pictures {
struct Answer;
class PictureDropTarget;
} // namespace pictures

namespace barcodes {

class PrefixIndex;

// The first page of the barcode section, "Расшифровка кода": a typed EAN-13, EAN-8 or UPC-12
// code, or one read from a picture (dropped, pasted or opened), judged and drawn: country,
// maker, product, authenticity. The type is chosen in the window's own list.
class DecodingPage : public QWidget {
    Q_OBJECT
    // True while a picture is being read (in the reader process); Escape stops it.
    Q_PROPERTY(bool readingPicture READ isReadingPicture NOTIFY readingPictureChanged)
public:
    // An empty page: build() makes its controls.
    explicit DecodingPage(QWidget* parent);
    ~DecodingPage() override;

    void build();
    // The mark list's entries, as the window loads its content.
    void loadContent();
    // The type chosen in the window and its prefix table: the caption and the code's length.
    void setType(BarcodeType type, const PrefixIndex* table);
    // Pictures given anywhere on this area (the window around the page) are read while the
    // page is shown.
    void takePicturesFrom(QWidget* area);

    // What the page shows and prints: the last code decoded.
    const std::optional<DecodeResult>& decoded() const { return m_decoded; }
    bool isReadingPicture() const;

Q_SIGNALS:
    // A code was decoded: the page has something to print.
    void decodedChanged();
    // A picture holds a code of another type than the one chosen: the window chooses it
    // (and calls setType) before the page decodes the code.
    void typeFound(barcodes::BarcodeType type);
    void readingPictureChanged(bool reading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Decodes the code field's digits as a code of the chosen type, or as `as` when given.
    void decode(std::optional<BarcodeType> as = std::nullopt);
    void showDecoded(const DecodeResult& result);
    // Limits typing in the code field to `count` digits without cutting what is there already.
    void limitCodeLength(int count);
    void saveDecodedPicture();
    // The code the reader found on a picture, decoded as the decode button does; false when
    // the picture holds none.
    bool takeCode(const pictures::Answer& answer);

    BarcodeType m_type = BarcodeType::Ean13;
    const PrefixIndex* m_table = nullptr;
    int m_codeDigits = 0;
    std::optional<DecodeResult> m_decoded;

    QLabel* m_codeCaption = nullptr;
    QLineEdit* m_codeEdit = nullptr;
    CodeFieldValidator* m_codeRule = nullptr;
    QComboBox* m_licenceCombo = nullptr;
    XPButton* m_decodeButton = nullptr;
    QFrame* m_decodedFrame = nullptr;
    BarcodePicture* m_decodedPicture = nullptr;
    XPButton* m_saveDecodedButton = nullptr;
    std::array<QLabel*, 4> m_resultCaptions{};
    std::array<QLabel*, 4> m_resultValues{};
    // What a UPC-E stands for, or why 8 digits are neither an EAN-8 nor a UPC-E.
    QLabel* m_resultNote = nullptr;
    QLabel* m_noteIcon = nullptr;
    QLabel* m_noteTitle = nullptr;
    QLabel* m_noteText = nullptr;
    pictures::PictureDropTarget* m_pictures = nullptr;
};

} // namespace barcodes
