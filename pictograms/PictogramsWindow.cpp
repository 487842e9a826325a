#include "pictograms/PictogramsWindow.h"

#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/SunkenFrame.h"
#include "controls/SvgPicture.h"
#include "pictograms/PictogramPrintout.h"
#include "pictograms/PictureStripModel.h"
#include "pictograms/Pictures.h"

#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

using namespace pictograms;

namespace {

constexpr int PictureSize = 80; // pixels, the catalogue's pictures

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

} // namespace

PictogramsWindow::PictogramsWindow(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormPIC"));
    resize(twips::size(8115, 6285));

    m_stripFrame = placeSunkenFrame(this, QStringLiteral("Text3"), 150, 135, 6825, 1770);

    // Large icons in one row that scrolls sideways; the white frame behind gives the border.
    m_strip = placeControl<QListView>(this, QStringLiteral("ListView1"), 180, 165, 6765, 1710);
    m_stripModel = new PictureStripModel(m_strip);
    m_strip->setModel(m_stripModel);
    m_strip->setViewMode(QListView::IconMode);
    m_strip->setFlow(QListView::LeftToRight);
    m_strip->setWrapping(false);
    m_strip->setMovement(QListView::Static);
    m_strip->setIconSize({PictureSize, PictureSize});
    m_strip->setSpacing(6);
    m_strip->setItemDelegate(new PictureDelegate(m_strip));
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setSelectionMode(QAbstractItemView::SingleSelection);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_strip->setAccessibleName(QStringLiteral("Пиктограммы"));

    m_pictureFrame = placeSunkenFrame(this, QStringLiteral("Text2"), 150, 2055, 1395, 1365);
    m_picture = placeControl<QLabel>(this, QStringLiteral("Picture3"), 255, 2145, 1200, 1200);
    setBackColor(m_picture, colors::White);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_titleCaption = placeLabel(this, indexedName("Label1", 0), QStringLiteral("Название:"), 1680,
                                2250, 915, 270);
    m_title = placeWrappingLabel(this, indexedName("Label2", 0), QString(), 2580, 2250, 4335, 630);
    m_groupCaption =
        placeLabel(this, indexedName("Label1", 1), QStringLiteral("Группа:"), 1680, 2895, 915, 270);
    m_group = placeWrappingLabel(this, indexedName("Label2", 1), QString(), 2580, 2895, 4320, 585);

    m_description =
        placeControl<QPlainTextEdit>(this, QStringLiteral("Text1"), 150, 3540, 6840, 2220);
    m_description->setReadOnly(true);
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFieldColor(m_description, syscolor::ButtonFace);
    m_description->setAccessibleName(QStringLiteral("Описание"));
}

void PictogramsWindow::loadContent() {
    m_catalogue = catalogue();
    m_stripModel->setCatalogue(m_catalogue);

    // A click or the arrow keys choose; the chosen item never goes away.
    QItemSelectionModel* selection = m_strip->selectionModel();
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    showRow(current.row() + 1);
            });
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
        QItemSelectionModel* chosen = m_strip->selectionModel();
        if (!chosen->hasSelection() && chosen->currentIndex().isValid())
            chosen->select(chosen->currentIndex(), QItemSelectionModel::Select);
    });
    selection->setCurrentIndex(m_stripModel->index(0), QItemSelectionModel::ClearAndSelect);
}

void PictogramsWindow::showRow(int row) {
    m_shown = row;
    const Pictogram& pictogram = m_catalogue.at(row - 1);
    showPicture();
    m_title->setText(pictogram.title);
    m_group->setText(groupOf(row));
    QString shown = pictogram.description;
    m_description->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_description->verticalScrollBar()->setValue(0);
    enablePrint();
}

void PictogramsWindow::showPicture() {
    if (m_shown == 0)
        return;
    const qreal ratio = m_picture->devicePixelRatioF();
    QPixmap picture = svgPicture(PicturePath(m_shown), QSize(PictureSize, PictureSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    m_picture->setPixmap(picture);
    m_picture->setAccessibleName(m_catalogue.at(m_shown - 1).title);
}

void PictogramsWindow::showEvent(QShowEvent* event) {
    SectionWindow::showEvent(event);
    // Embedded now: the picture follows the pixel ratio of the screen it stands on.
    showPicture();
}

void PictogramsWindow::ToPrinter(printing::PrintSurface& printer) {
    if (m_shown > 0)
        PrintPictogram(printer, m_shown, m_catalogue.at(m_shown - 1));
}
