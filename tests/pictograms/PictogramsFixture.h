#pragma once

#include "controls/SvgPicture.h"
#include "pictograms/PictogramsWindow.h"
#include "pictograms/Pictures.h"
#include "support/GuiTest.h"

#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

// A loaded, shown PictogramsWindow driven as a user would.
struct PictogramsFixture : GuiTest {
    PictogramsWindow& form = open<PictogramsWindow>();

    QListView* strip() const { return child<QListView>("ListView1"); }
    // The strip's item of row r (from 1).
    QModelIndex item(int r) const { return strip()->model()->index(r - 1, 0); }
    int stripCount() const { return strip()->model()->rowCount(); }
    int currentRow() const { return strip()->currentIndex().row(); }
    QPlainTextEdit* description() const { return child<QPlainTextEdit>("Text1"); }
    QString title() const { return child<QLabel>("Label2(0)")->text(); }
    QString group() const { return child<QLabel>("Label2(1)")->text(); }

    // Scrolls the strip to the picture of row r and clicks it.
    void choose(int r) const {
        const QModelIndex index = item(r);
        strip()->scrollTo(index);
        QTest::mouseClick(strip()->viewport(), Qt::LeftButton, {},
                          strip()->visualRect(index).center());
    }

    // Whether Picture3 shows the drawing of row r.
    bool showsPicture(int r) const {
        const QImage shown = child<QLabel>("Picture3")->pixmap().toImage();
        const qreal ratio = shown.devicePixelRatio();
        QImage expected = svgImage(pictograms::PicturePath(r), QSize(80, 80) * ratio);
        return shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
               expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};
