#pragma once

#include "additives/Lookup.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QStringListModel;
class XPButton;

namespace additives {

// The first page of the additive section, "Расшифровка кода": one E-code typed or chosen from
// the list, decoded into its six result rows, with the warning line for a restricted code.
class DecodingPage : public QWidget {
    Q_OBJECT
public:
    // An empty page: build() makes its controls.
    explicit DecodingPage(QWidget* parent);
    ~DecodingPage() override;

    void build();
    // The codes the box lists, in their order; the box is left empty.
    void setCodes(const QStringList& codes);
    // Puts the code into the box and decodes it.
    void decode(const QString& code);

    // The last decoding: what the page shows and prints.
    const LookupResult& lookupResult() const { return m_lookup; }

Q_SIGNALS:
    // A code was decoded: the page has something to print.
    void decoded();

private:
    void decodeTyped();
    void showLookup(const QString& typed);
    void showNameWithCode();

    QLabel* m_codeCaption = nullptr;
    QComboBox* m_codeCombo = nullptr;
    QStringListModel* m_codeList = nullptr;
    XPButton* m_decodeButton = nullptr;
    std::array<QLabel*, 6> m_resultCaptions{};
    std::array<QLabel*, 6> m_resultValues{};
    QLabel* m_restrictedWarning = nullptr;
    QLabel* m_noteIcon = nullptr;
    QLabel* m_noteTitle = nullptr;
    QLabel* m_noteText = nullptr;

    LookupResult m_lookup;

    // Set while the combo's edit reports the end of editing, during which the combo also
    // announces a matching item as chosen; that is no choice of the user's.
    bool m_editingFinishing = false;
};

} // namespace additives
