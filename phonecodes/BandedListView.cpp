#include "phonecodes/BandedListView.h"

#include "phonecodes/PhonePictures.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace phonecodes {

namespace {

class BandRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(BandRowHeight);
        return size;
    }
};

} // namespace

BandedListView::BandedListView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameShape(QFrame::NoFrame);
    setIconSize(QSize(16, 16));
    setItemDelegate(new BandRowDelegate(this));

    QPalette pal = palette();
    pal.setBrush(QPalette::Base, QBrush(BandTile()));
    // The found row stays marked while the search box has the focus.
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setBrush(QPalette::Inactive, role, pal.brush(QPalette::Active, role));
    setPalette(pal);

    QHeaderView* head = header();
    head->setSectionsMovable(false);
    head->setStretchLastSection(false);
    head->setHighlightSections(false);
    head->setMinimumSectionSize(1);
    head->setSortIndicatorShown(false);
    head->setSectionsClickable(true);
}

void BandedListView::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    viewport()->update();
}

} // namespace phonecodes
