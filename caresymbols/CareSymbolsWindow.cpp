#include "caresymbols/CareSymbolsWindow.h"

#include "caresymbols/CareCatalogue.h"
#include "caresymbols/CarePrintout.h"
#include "caresymbols/SymbolPictures.h"
#include "controls/ArrowKeyGroup.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/SunkenFrame.h"
#include "controls/XPButton.h"

#include <QLabel>

using namespace caresymbols;

namespace {

constexpr int PanelWidth = 6840;
// The template button's place and size; its copies keep the size, 15 twips apart.
constexpr int ModelLeft = 60;
constexpr int ModelTop = 60;
constexpr int ButtonWidth = 720;
constexpr int ButtonHeight = 585;
constexpr int Gap = 15;

} // namespace

CareSymbolsWindow::CareSymbolsWindow(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormStir"));
    resize(twips::size(7020, 5625));

    m_panelFrame = placeSunkenFrame(this, QStringLiteral("Text1"), 105, 90, 6900, 3225);
    m_symbolPanel =
        placeControl<QWidget>(this, QStringLiteral("Picture2"), 135, 120, PanelWidth, 3165);
    setBackColor(m_symbolPanel, colors::White);

    XPButton* model = placeControl<XPButton>(m_symbolPanel, QStringLiteral("XPButton1(0)"),
                                             ModelLeft, ModelTop, ButtonWidth, ButtonHeight);
    model->setVisible(false);
    model->setCaption(QString());
    model->setBackgroundColor(colors::White);
    m_symbolButtons.append(model);

    m_pictureFrame = placeSunkenFrame(this, QStringLiteral("Text2"), 105, 3420, 1335, 1185);
    m_chosenPicture = placeControl<QLabel>(this, QStringLiteral("Picture1"), 405, 3735, 735, 645);
    m_chosenPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(m_chosenPicture, colors::White);
    m_chosenMeaning = placeLabel(this, QStringLiteral("Label1"), QString(), 1590, 3855, 5340, 735);
    m_chosenMeaning->setWordWrap(true);
}

// Makes the symbol buttons, then shows the first symbol.
void CareSymbolsWindow::loadContent() {
    makeSymbolButtons();
    showSymbol(1);
    enablePrint();
}

// Lays the symbols out left to right in rows that fit the panel, each picture centred on its
// button: copies of the hidden template.
void CareSymbolsWindow::makeSymbolButtons() {
    const XPButton* model = m_symbolButtons.front();
    int left = ModelLeft;
    int top = ModelTop;
    for (int i = 1; i <= int(Catalogue.size()); ++i) {
        XPButton* button = XPButton::copyOf(*model, m_symbolPanel);
        button->setObjectName(QStringLiteral("XPButton1(%1)").arg(i));
        if (i > 1) {
            left += ButtonWidth + Gap;
            if (left + ButtonWidth > PanelWidth) {
                left = ModelLeft;
                top += ButtonHeight + Gap;
            }
            setTwipsGeometry(button, left, top, ButtonWidth, ButtonHeight);
        }
        button->setPicture(SymbolPixmap(Entry(i), devicePixelRatioF()));
        button->setCheckable(true);
        // Heard by its meaning: the picture alone says nothing to a screen reader.
        button->setAccessibleName(Meaning(i));
        button->setVisible(true);
        connect(button, &XPButton::clicked, this, [this, i] { showSymbol(i); });
        m_symbolButtons.append(button);
    }
    // One Tab stop for the whole panel; the arrow keys move among the symbols.
    m_keyboard = new ArrowKeyGroup(
        QList<QWidget*>(m_symbolButtons.begin() + 1, m_symbolButtons.end()), this);
}

void CareSymbolsWindow::showSymbol(int index) {
    m_chosen = index;
    for (qsizetype i = 1; i < m_symbolButtons.size(); ++i)
        m_symbolButtons[i]->setLatched(false);
    m_chosenPicture->setPixmap(m_symbolButtons[index]->picture());
    m_chosenPicture->setAccessibleName(Meaning(index));
    m_chosenMeaning->setText(Meaning(index));
    m_symbolButtons[index]->setLatched(true);
    // Tab comes back to the symbol shown.
    if (m_keyboard)
        m_keyboard->setStop(m_symbolButtons[index]);
}

void CareSymbolsWindow::ToPrinter(printing::PrintSurface& printer) {
    PrintCatalogue(printer, Catalogue);
}
