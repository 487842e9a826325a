#pragma once

#include "barcodes/BarcodeDrawing.h"
#include "barcodes/BarcodeType.h"

#include <QWidget>
#include <optional>

class BarcodePicture;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class XPButton;

namespace barcodes {

class PrefixIndex;

// The second page of the barcode section, "Генерирование кода": a new EAN code composed from
// a range, a prefix in it, a maker's and a product's code, then drawn. The type is chosen in
// the window's own list.
class GenerationPage : public QWidget {
    Q_OBJECT
public:
    // An empty page: build() makes its controls.
    explicit GenerationPage(QWidget* parent);

    void build();
    // Fills the range list from the prefix table, as the window loads its content.
    void loadContent();
    // The type chosen in the window and its prefix table: the lengths of the maker's and the
    // product's code.
    void setType(BarcodeType type, const PrefixIndex* table);

    // What the page shows and prints: the last code composed.
    const std::optional<BarcodeDrawing>& composed() const { return m_composed; }

Q_SIGNALS:
    // A code was composed: the page has something to print.
    void composedChanged();

private:
    // Fills the range list from the prefix table, keeping the range chosen when the table offers
    // it too; otherwise its first entry is chosen.
    void fillRangeCombo();
    // Fills the prefix list from the given row and selects its first entry.
    void fillPrefixCombo(int row);
    void onRangeChosen();
    void onPrefixChosen();
    void generate();
    void saveComposedPicture();

    BarcodeType m_type = BarcodeType::Ean13;
    const PrefixIndex* m_table = nullptr;
    std::optional<BarcodeDrawing> m_composed;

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
};

} // namespace barcodes
