#pragma once

#include "controls/SvgPicture.h"
#include "pictograms/PictogramsWindow.h"
#include "pictograms/Pictures.h"
#include "support/GuiTest.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

// A loaded, shown PictogramsWindow driven as a user would.
struct PictogramsFixture : GuiTest {
    PictogramsWindow& form = open<PictogramsWindow>();

    QListWidget* strip() const { return child<QListWidget>("ListView1"); }
    QPlainTextEdit* description() const { return child<QPlainTextEdit>("Text1"); }
    QString title() const { return child<QLabel>("Label2(0)")->text(); }
    QString group() const { return child<QLabel>("Label2(1)")->text(); }

    // Scrolls the strip to the picture of row r and clicks it.
    void choose(int r) const {
        QListWidgetItem* item = strip()->item(r - 1);
        strip()->scrollToItem(item);
        QTest::mouseClick(strip()->viewport(), Qt::LeftButton, {},
                          strip()->visualItemRect(item).center());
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
