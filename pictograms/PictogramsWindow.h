#pragma once

#include "controls/SectionWindow.h"
#include "pictograms/Catalogue.h"
#include "printing/Printout.h"

class QFrame;
class QLabel;
class QListView;
class QPlainTextEdit;

namespace pictograms {
class PictureStripModel;
} // namespace pictograms

// The pictogram section: a strip of the catalogue's pictures; the chosen one is shown enlarged with
// its title, group and description, and is what the section prints.
class PictogramsWindow : public SectionWindow, public printing::Printout {
    Q_OBJECT
public:
    explicit PictogramsWindow(QWidget* parent = nullptr);

    printing::Printout* printout() override { return this; }
    // The pictogram shown, from the catalogue, not from the controls.
    void ToPrinter(printing::PrintSurface& printer) override;

    // The row shown (from 1); 0 before the window has loaded.
    int shownRow() const { return m_shown; }

protected:
    void loadContent() override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows row r (from 1): picture, title, group, description.
    void showRow(int row);
    void showPicture();

    QFrame* m_stripFrame = nullptr;
    QListView* m_strip = nullptr;
    pictograms::PictureStripModel* m_stripModel = nullptr;
    QFrame* m_pictureFrame = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_titleCaption = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_groupCaption = nullptr;
    QLabel* m_group = nullptr;
    QPlainTextEdit* m_description = nullptr;

    // The catalogue in row order.
    QList<pictograms::Pictogram> m_catalogue;
    int m_shown = 0;
};
