#pragma once

#include <QTreeView>

namespace phonecodes {

// The report-style list of the telephone section: whole-row single selection, rows of 17
// pixels over a background tiled in two light bands, a header with pictures. The header
// starts clickable like a push button; FlattenHeader toggles that.
class BandedListView : public QTreeView {
public:
    explicit BandedListView(QWidget* parent = nullptr);

protected:
    // The bands belong to the background, not to the rows: repaint it all after a scroll
    // instead of moving the painted pixels.
    void scrollContentsBy(int dx, int dy) override;
};

} // namespace phonecodes
