#pragma once

#include "controls/SectionWindow.h"
#include "pictograms/Catalogue.h"
#include "printing/Printout.h"

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;

// The pictogram section: a strip of the 44 pictures; the chosen one is shown enlarged with its
// title, group and description, and is what the section prints.
class FormPIC : public SectionWindow, public printing::Printout {
    Q_OBJECT
public:
    explicit FormPIC(QWidget* parent = nullptr);

    void Load() override;
    void ToPrinter(printing::PrintSurface& printer) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows row r (1 to 44): picture, title, group, description.
    void ItemClick(int r);
    void showPicture();

    QFrame* Text3 = nullptr;
    QListWidget* ListView1 = nullptr;
    QFrame* Text2 = nullptr;
    QLabel* Picture3 = nullptr;
    std::array<QLabel*, 2> Label1{};
    std::array<QLabel*, 2> Label2{};
    QPlainTextEdit* Text1 = nullptr;

    // The catalogue in row order (the hidden title and description lists).
    QList<pictograms::Pictogram> m_rows;
    // The row shown; 0 before the window has loaded.
    int m_shown = 0;
};
