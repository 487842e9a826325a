#include "caresymbols/FormStir.h"

#include "caresymbols/CareCatalogue.h"
#include "caresymbols/CarePrintout.h"
#include "caresymbols/SymbolPictures.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/SunkenFrame.h"
#include "controls/XPButton.h"

#include <QLabel>

using namespace caresymbols;

namespace {

constexpr OleColor White = 16777215;
constexpr int PanelWidth = 6840;
// The template button's place and size; its copies keep the size, 15 twips apart.
constexpr int ModelLeft = 60;
constexpr int ModelTop = 60;
constexpr int ButtonWidth = 720;
constexpr int ButtonHeight = 585;
constexpr int Gap = 15;

} // namespace

FormStir::FormStir(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormStir"));
    resize(twips::size(7020, 5625));

    Text1 = placeSunkenFrame(this, QStringLiteral("Text1"), 105, 90, 6900, 3225);
    Picture2 = placeControl<QWidget>(this, QStringLiteral("Picture2"), 135, 120, PanelWidth, 3165);
    setBackColor(Picture2, White);

    XPButton* model = placeControl<XPButton>(Picture2, QStringLiteral("XPButton1(0)"), ModelLeft,
                                             ModelTop, ButtonWidth, ButtonHeight);
    model->setVisible(false);
    model->setCaption(QString());
    model->setBackgroundColor(White);
    XPButton1.append(model);

    Text2 = placeSunkenFrame(this, QStringLiteral("Text2"), 105, 3420, 1335, 1185);
    Picture1 = placeControl<QLabel>(this, QStringLiteral("Picture1"), 405, 3735, 735, 645);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(Picture1, White);
    Label1 = placeLabel(this, QStringLiteral("Label1"), QString(), 1590, 3855, 5340, 735);
    Label1->setWordWrap(true);
}

// Lays the symbols out left to right in rows that fit the panel, each picture centred on its
// button; then shows the first symbol.
void FormStir::Load() {
    const XPButton* model = XPButton1.front();
    int left = ModelLeft;
    int top = ModelTop;
    for (int i = 1; i <= int(Catalogue.size()); ++i) {
        XPButton* button = XPButton::copyOf(*model, Picture2);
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
        button->setVisible(true);
        connect(button, &XPButton::Click, this, [this, i] { XPButton1_Click(i); });
        XPButton1.append(button);
    }
    XPButton1_Click(1);
    enablePrint();
}

void FormStir::XPButton1_Click(int Index) {
    for (qsizetype i = 1; i < XPButton1.size(); ++i)
        XPButton1[i]->setIsPressed(false);
    Picture1->setPixmap(XPButton1[Index]->Picture());
    Label1->setText(Meaning(Index));
    XPButton1[Index]->setIsPressed(true);
}

void FormStir::ToPrinter(printing::PrintSurface& printer) {
    PrintCatalogue(printer, Catalogue);
}
