#pragma once

#include "additives/Ingredients.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QTreeView;

namespace pictures {
struct Answer;
class PictureDropTarget;
} // namespace pictures

namespace additives {

class IngredientListModel;

// The third page of the additive section, "Разбор состава": a product's ingredient list typed,
// pasted or read from a photo of its label, and the additives it names, listed as they are
// found. A row decodes on the first page.
class IngredientsPage : public QWidget {
    Q_OBJECT
    // True while a photo of a label is being read (in the reader process); Escape stops it.
    Q_PROPERTY(bool readingPicture READ isReadingPicture NOTIFY readingPictureChanged)
public:
    // An empty page: build() makes its controls.
    explicit IngredientsPage(QWidget* parent);
    ~IngredientsPage() override;

    void build();

    // The ingredient list as the field holds it, and the additives it names as the table lists
    // them.
    QString text() const;
    const std::vector<FoundAdditive>& ingredients() const;
    bool isReadingPicture() const;

Q_SIGNALS:
    void readingPictureChanged(bool reading);
    // The list was read again: the page has something to print.
    void analysed();
    // The user chose a row to be decoded.
    void decodeRequested(const QString& code);

private:
    void analyse();
    // The text on a photo of a label, into the field; false when there is none.
    bool takeLabelText(const pictures::Answer& answer);

    QPlainTextEdit* m_edit = nullptr;
    QLabel* m_summary = nullptr;
    QTreeView* m_list = nullptr;
    IngredientListModel* m_model = nullptr;
    pictures::PictureDropTarget* m_intake = nullptr;
};

} // namespace additives
