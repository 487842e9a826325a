#include "PictogramsFixture.h"
#include "controls/Colors.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "pictograms/Catalogue.h"
#include "shell/AppFonts.h"
#include "shell/MainWindow.h"

#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

using namespace pictograms;

namespace {

const QString Quality = QStringLiteral("Знаки соответствия качества и стандартов");
const QString Eco = QStringLiteral("Экологическое маркирование");
const QString Warning = QStringLiteral("Предупреждающие знаки");
const QString Packaging = QStringLiteral("Упаковочные знаки");

// The description as Text1 holds it: one text block per paragraph.
QStringList paragraphs(const QPlainTextEdit* text) {
    return text->toPlainText().split(QLatin1Char('\n'));
}

QStringList catalogueParagraphs(int r) {
    return catalogue().at(r - 1).description.split(QStringLiteral("\r\n"));
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor& c) {
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mostFrequent(const QHash<QRgb, int>& counts) {
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    return QColor::fromRgb(best);
}

// The colour that covers most of a mark, its white and pale parts left aside.
QColor dominantInk(const QImage& mark) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            const QColor c = mark.pixelColor(x, y);
            if (c.alpha() == 255 && luminance(c) < 0.8)
                ++counts[c.rgb()];
        }
    return mostFrequent(counts);
}

// What shows through the clear pixels of row r's picture on the strip: the picture stands in
// the middle of its item.
QColor underPicture(QListView* strip, int r) {
    const QRect item = strip->visualRect(strip->model()->index(r - 1, 0));
    const QImage shot = strip->viewport()->grab(item).toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QImage mark = svgImage(PicturePath(r), QSize(80, 80));
    const QPoint origin((item.width() - 80) / 2, (item.height() - 80) / 2);
    QHash<QRgb, int> counts;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (qAlpha(mark.pixel(x, y)) == 0)
                ++counts[shot.pixel(((origin + QPoint(x, y)) * ratio))];
    return mostFrequent(counts);
}

} // namespace

class TestPictogramsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designState() {
        PictogramsFixture f;
        QCOMPARE(f.form.objectName(), QStringLiteral("FormPIC"));
        QCOMPARE(f.form.size(), twips::size(8115, 6285));
        QCOMPARE(f.form.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(f.strip()->geometry(), twips::rect(180, 165, 6765, 1710));
        QCOMPARE(f.child<QWidget>("Picture3")->geometry(), twips::rect(255, 2145, 1200, 1200));
        QCOMPARE(f.description()->geometry(), twips::rect(150, 3540, 6840, 2220));
        QCOMPARE(f.child<QLabel>("Label1(0)")->text(), QStringLiteral("Название:"));
        QCOMPARE(f.child<QLabel>("Label1(1)")->text(), QStringLiteral("Группа:"));

        // White frames behind the strip and the picture.
        for (const char* name : {"Text3", "Text2"}) {
            auto* frame = f.child<QFrame>(name);
            QVERIFY(!frame->isEnabled());
            QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::white));
        }
        QCOMPARE(f.child<QWidget>("Text3")->geometry(), twips::rect(150, 135, 6825, 1770));
        QCOMPARE(f.child<QWidget>("Text2")->geometry(), twips::rect(150, 2055, 1395, 1365));

        QVERIFY(f.description()->isReadOnly());
        QCOMPARE(f.description()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(f.description()->palette().color(QPalette::Base), toQColor(syscolor::ButtonFace));
    }

    // Large pictures without texts in one row that scrolls sideways within its box.
    void stripOfPictures() {
        PictogramsFixture f;
        QListView* strip = f.strip();
        QCOMPARE(f.stripCount(), RowCount);
        QCOMPARE(strip->iconSize(), QSize(80, 80));
        const int top = strip->visualRect(f.item(1)).top();
        for (int r = 1; r <= f.stripCount(); ++r) {
            QCOMPARE(f.item(r).data(Qt::DisplayRole).toString(), QString());
            QVERIFY(!f.item(r).data(Qt::DecorationRole).value<QIcon>().isNull());
            QCOMPARE(strip->visualRect(f.item(r)).top(), top);
        }
        QVERIFY(strip->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(strip->verticalScrollBar()->maximum(), 0);

        // Choosing the last picture brings it into the box.
        f.choose(RowCount);
        const QRect last = strip->visualRect(f.item(RowCount));
        QVERIFY(strip->viewport()->rect().contains(last.adjusted(4, 4, -4, -4)));
        QCOMPARE(f.title(), catalogue().last().title);
    }

    // The strip's pictures are drawn from the artwork at the screen's pixel ratio.
    void picturesSharpAtAnyPixelRatio() {
        PictogramsFixture f;
        const QIcon icon = f.item(1).data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(icon.pixmap(QSize(80, 80), 2.0).size(), QSize(160, 160));
        QCOMPARE(icon.pixmap(QSize(80, 80), 3.0).size(), QSize(240, 240));
        QCOMPARE(f.child<QLabel>("Picture3")->pixmap().devicePixelRatio(),
                 f.form.devicePixelRatioF());
    }

    void rowOneAtLoad() {
        PictogramsFixture f;
        QCOMPARE(f.currentRow(), 0);
        QVERIFY(f.strip()->selectionModel()->isSelected(f.item(1)));
        QVERIFY(f.showsPicture(1));
        QCOMPARE(f.title(), QStringLiteral("Знак Качества СССР"));
        QCOMPARE(f.group(), Quality);
        const QStringList shown = paragraphs(f.description());
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown, catalogueParagraphs(1));
        QCOMPARE(f.description()->document()->blockCount(), 2);
        QVERIFY(f.printOffers >= 1);
    }

    // Opened from the main window, the section is printable at once.
    void printButtonEnabledOnOpening() {
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* print = main.findChild<XPButton*>(QStringLiteral("XPButton3"));
        QTest::mouseClick(main.findChild<XPButton*>(QStringLiteral("XPButton1(3)")),
                          Qt::LeftButton);
        QCOMPARE(main.activeSection()->objectName(), QStringLiteral("FormPIC"));
        QVERIFY(print->isVisible());
        QVERIFY(print->isEnabled());
        QCOMPARE(main.activeSection()->findChild<QLabel*>(QStringLiteral("Label2(0)"))->text(),
                 QStringLiteral("Знак Качества СССР"));
    }

    void choosingARow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("paragraphCount");
        QTest::newRow("3, Ukraine")
            << 3 << QStringLiteral("Украинский знак соответствия") << Quality << 2;
        QTest::newRow("20, EAC") << 20
                                 << QStringLiteral(
                                        "EAC - единый знак обращения продукции на рынке ЕАЭС")
                                 << Quality << 3;
        QTest::newRow("21, plastics")
            << 21 << QStringLiteral("Перерабатываемый пластик") << Eco << 8;
        QTest::newRow("39, composites")
            << 39 << QStringLiteral("Комбинированные материалы (C/..., 80-99)") << Eco << 7;
        QTest::newRow("43, GHS01")
            << 43 << QStringLiteral("''Взрывающаяся бомба'' (СГС)") << Warning << 2;
        QTest::newRow("52, net") << 52 << QStringLiteral("Вес нетто (Масса нетто)") << Packaging
                                 << 1;
        QTest::newRow("62, tropical")
            << 62 << QStringLiteral("Тропическая упаковка.") << Packaging << 1;
        QTest::newRow("63, estimated")
            << 63 << QStringLiteral("Знак ℮ (''оцененное количество'')") << Packaging << 3;
        QTest::newRow("66, last") << 66 << QStringLiteral("См. прилагаемую информацию") << Packaging
                                  << 2;
    }
    void choosingARow() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, group);
        QFETCH(int, paragraphCount);
        PictogramsFixture f;
        const int offers = f.printOffers;
        f.choose(row);
        QCOMPARE(f.currentRow(), row - 1);
        QVERIFY(f.showsPicture(row));
        QCOMPARE(f.title(), title);
        QCOMPARE(f.group(), group);
        QCOMPARE(paragraphs(f.description()).size(), paragraphCount);
        QCOMPARE(paragraphs(f.description()), catalogueParagraphs(row));
        QCOMPARE(f.printOffers, offers + 1);
    }

    // A description is shown from its start, however far the last one was scrolled. The box
    // is made lower here so that the plastics text needs its scroll bar.
    void descriptionShownFromItsStart() {
        PictogramsFixture f;
        QPlainTextEdit* text = f.description();
        text->resize(text->width(), text->height() / 3);
        QScrollBar* bar = text->verticalScrollBar();
        f.choose(21);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        f.choose(24);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        f.choose(21);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(text->cursorForPosition(QPoint(2, 2)).blockNumber(), 0);
    }

    // The arrow keys in the strip choose too.
    void choosingByKeyboard() {
        PictogramsFixture f;
        f.strip()->setFocus();
        QTest::keyClick(f.strip(), Qt::Key_Right);
        QCOMPARE(f.title(), QStringLiteral("Знак ГОСТ Р (''Ростест'')"));
        QVERIFY(f.showsPicture(2));
        QTest::keyClick(f.strip(), Qt::Key_End);
        QCOMPARE(f.title(), QStringLiteral("См. прилагаемую информацию"));
        QTest::keyClick(f.strip(), Qt::Key_Left);
        QCOMPARE(f.title(), QStringLiteral("Срок годности (''использовать до'')"));
        QCOMPARE(f.group(), Packaging);
        QVERIFY(f.showsPicture(65));
    }

    // Walking the strip with the arrow key meets every mark once, in the catalogue's order,
    // each with its picture, title and group; the group changes only at a group's first row.
    void walkingTheWholeStrip() {
        PictogramsFixture f;
        f.strip()->setFocus();
        const QList<Pictogram> all = catalogue();
        QStringList groupsMet{f.group()};
        for (int row = 1; row <= RowCount; ++row) {
            if (row > 1)
                QTest::keyClick(f.strip(), Qt::Key_Right);
            QCOMPARE(f.form.shownRow(), row);
            QCOMPARE(f.title(), all.at(row - 1).title);
            QVERIFY2(f.showsPicture(row), qPrintable(all.at(row - 1).picture));
            if (f.group() != groupsMet.last())
                groupsMet.append(f.group());
        }
        QCOMPARE(groupsMet, (QStringList{Quality, Eco, Warning, Packaging}));
    }

    // The chosen picture keeps its colours readable, with and without the focus: what lies
    // under it contrasts with the mark's main colour at least 3:1, or, for a mark paler than
    // that even on white, at least four fifths of its contrast on white. A frame at the item's
    // edge stands out from the white strip.
    void chosenMarkStaysVisible_data() {
        QTest::addColumn<int>("row");
        for (int r = 1; r <= RowCount; ++r)
            QTest::addRow("%d", r) << r;
    }
    void chosenMarkStaysVisible() {
        QFETCH(int, row);
        PictogramsFixture f;
        const QColor ink = dominantInk(svgImage(PicturePath(row), QSize(80, 80)));
        const double needed = std::min(3.0, 0.8 * contrast(Qt::white, ink));
        f.choose(row);
        for (const bool focused : {true, false}) {
            if (focused)
                f.strip()->setFocus();
            else
                f.description()->setFocus();
            QCOMPARE(f.strip()->hasFocus(), focused);
            const QColor under = underPicture(f.strip(), row);
            const double found = contrast(under, ink);
            QVERIFY2(found >= needed, qPrintable(QStringLiteral("%1 on %2: %3, wanted %4")
                                                     .arg(ink.name(), under.name())
                                                     .arg(found, 0, 'f', 2)
                                                     .arg(needed, 0, 'f', 2)));
            const QRect item = f.strip()->visualRect(f.item(row));
            const QImage shot = f.strip()->viewport()->grab(item).toImage();
            const QColor edge = shot.pixelColor(0, shot.height() / 2);
            QVERIFY2(contrast(edge, Qt::white) >= 3.0, qPrintable(edge.name()));
        }
    }

    // One picture stays chosen: a Ctrl-click on it or a click beside the pictures keeps it.
    void choiceNeverGoesAway() {
        PictogramsFixture f;
        f.choose(5);
        const QModelIndex chosen = f.item(5);
        QTest::mouseClick(f.strip()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          f.strip()->visualRect(chosen).center());
        QVERIFY(f.strip()->selectionModel()->isSelected(chosen));
        // A spot of the strip without a picture.
        QWidget* viewport = f.strip()->viewport();
        QPoint empty(-1, -1);
        for (int y = viewport->height() - 1; y >= 0 && empty.x() < 0; --y)
            if (!f.strip()->indexAt(QPoint(2, y)).isValid())
                empty = QPoint(2, y);
        QVERIFY(empty.x() >= 0);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
        QCOMPARE(f.strip()->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(f.title(), catalogue().at(f.currentRow()).title);
    }
};

QTEST_MAIN(TestPictogramsWindow)
#include "test_pictograms_window.moc"
