#include "pictograms/FormPIC.h"

#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/SunkenFrame.h"
#include "controls/SvgPicture.h"
#include "core/TextWrap.h"
#include "pictograms/Pictures.h"
#include "printing/PrintSurface.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>

using namespace pictograms;

namespace {

constexpr int PictureSize = 80; // pixels, the catalogue's pictures
constexpr double CaptionX = 300;
constexpr double ValueX = 3600;
// Picture3 (1200 twips square) shrunk by 1.2 on paper.
constexpr double PrintedSide = 1200 / 1.2;
const QString LineEnd = QStringLiteral("\r\n");

// The strip's items are pictures only. The chosen one stands on a light tint of the highlight
// colour inside a frame of it: on the full highlight a red or blue mark would nearly vanish.
// The active colour is used with or without focus, so the choice stays as clear.
class PictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {PictureSize + 2 * Margin, PictureSize + 2 * Margin};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (option.state & QStyle::State_Selected) {
            const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
            painter->fillRect(option.rect, accent);
            painter->fillRect(
                option.rect.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth),
                lightTint(accent));
        }
        // The icon engine draws the SVG at the painter's pixel ratio.
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        icon.paint(painter, option.rect.adjusted(Margin, Margin, -Margin, -Margin));
    }

private:
    static constexpr int Margin = 4;
    static constexpr int FrameWidth = 2;

    // One part of the accent to seven of white.
    static QColor lightTint(const QColor& accent) {
        const auto mix = [](int c) { return (c + 7 * 255) / 8; };
        return QColor(mix(accent.red()), mix(accent.green()), mix(accent.blue()));
    }
};

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

FormPIC::FormPIC(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormPIC"));
    resize(twips::size(8115, 6285));

    Text3 = placeSunkenFrame(this, QStringLiteral("Text3"), 150, 135, 6825, 1770);

    // Large icons in one row that scrolls sideways; the white frame behind gives the border.
    ListView1 = placeControl<QListWidget>(this, QStringLiteral("ListView1"), 180, 165, 6765, 1710);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setFlow(QListView::LeftToRight);
    ListView1->setWrapping(false);
    ListView1->setMovement(QListView::Static);
    ListView1->setIconSize({PictureSize, PictureSize});
    ListView1->setSpacing(6);
    ListView1->setItemDelegate(new PictureDelegate(ListView1));
    ListView1->setFrameShape(QFrame::NoFrame);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    Text2 = placeSunkenFrame(this, QStringLiteral("Text2"), 150, 2055, 1395, 1365);
    Picture3 = placeControl<QLabel>(this, QStringLiteral("Picture3"), 255, 2145, 1200, 1200);
    Picture3->setAutoFillBackground(true);
    QPalette white = Picture3->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture3->setPalette(white);
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1[0] =
        placeLabel(this, indexed("Label1", 0), QStringLiteral("Название:"), 1680, 2250, 915, 270);
    Label2[0] = placeLabel(this, indexed("Label2", 0), QString(), 2580, 2250, 4335, 630);
    Label1[1] =
        placeLabel(this, indexed("Label1", 1), QStringLiteral("Группа:"), 1680, 2895, 915, 270);
    Label2[1] = placeLabel(this, indexed("Label2", 1), QString(), 2580, 2895, 4320, 585);
    for (QLabel* label : Label2)
        label->setWordWrap(true);

    Text1 = placeControl<QPlainTextEdit>(this, QStringLiteral("Text1"), 150, 3540, 6840, 2220);
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette face = Text1->palette();
    face.setColor(QPalette::Base, toQColor(syscolor::ButtonFace));
    Text1->setPalette(face);
}

void FormPIC::Load() {
    ListView1->clear();
    for (int a = 1; a <= RowCount; ++a)
        ListView1->addItem(new QListWidgetItem(QIcon(PicturePath(a)), QString()));
    m_rows = Baza();

    // A click or the arrow keys choose; the chosen item never goes away.
    connect(ListView1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ItemClick(row + 1);
    });
    connect(ListView1, &QListWidget::itemSelectionChanged, this, [this] {
        if (ListView1->selectedItems().isEmpty() && ListView1->currentItem())
            ListView1->currentItem()->setSelected(true);
    });
    ListView1->setCurrentRow(0);
}

void FormPIC::ItemClick(int r) {
    m_shown = r;
    const Pictogram& row = m_rows.at(r - 1);
    showPicture();
    Label2[0]->setText(row.title);
    Label2[1]->setText(GetGroup(short(r)));
    QString shown = row.description;
    Text1->setPlainText(shown.replace(LineEnd, QStringLiteral("\n")));
    Text1->verticalScrollBar()->setValue(0);
    enablePrint();
}

void FormPIC::showPicture() {
    if (m_shown == 0)
        return;
    const qreal ratio = Picture3->devicePixelRatioF();
    QPixmap picture = svgPicture(PicturePath(m_shown), QSize(PictureSize, PictureSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    Picture3->setPixmap(picture);
}

void FormPIC::showEvent(QShowEvent* event) {
    SectionWindow::showEvent(event);
    // Embedded now: the picture follows the pixel ratio of the screen it stands on.
    showPicture();
}

void FormPIC::ToPrinter(printing::PrintSurface& printer) {
    if (m_shown == 0)
        return;
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
    printer.setForeColor(rgbValue(0, 0, 0));

    printer.setCurrentX(CaptionX);
    printer.Print(QStringLiteral("Пиктограмма:"), false);
    // Drawn afresh from the artwork at the printer's own resolution.
    printer.setCurrentX(ValueX);
    const int dots = int(std::lround(PrintedSide / printer.TwipsPerPixelX()));
    printer.PaintPicture(svgImage(PicturePath(m_shown), {dots, dots}), printer.CurrentX(),
                         printer.CurrentY(), PrintedSide, PrintedSide);
    printer.Print(LineEnd.repeated(4));

    for (int i = 0; i < 2; ++i) {
        printer.setCurrentX(CaptionX);
        printer.Print(Label1[i]->text(), false);
        printer.setCurrentX(ValueX);
        printer.Print(Label2[i]->text() + LineEnd);
    }

    // The text as shown, its paragraph breaks turned into a blank and a tab, cut at blanks.
    const QString shown = Text1->toPlainText().replace(QLatin1Char('\n'), LineEnd);
    const QString text = AntiCrLf(shown);
    for (const QString& line : core::cutLines(text, 90, 100)) {
        printer.setCurrentX(CaptionX);
        printer.Print(line);
    }
}
