// The care-symbol section driven as a user would: the grid of symbol buttons, choosing one,
// and the section opened again from the main window.
#include "caresymbols/CareCatalogue.h"
#include "caresymbols/CareSymbolsWindow.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "shell/MainWindow.h"
#include "support/GuiTest.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <map>

namespace {

const QString Entry1 = QStringLiteral("Можно стирать");

XPButton* symbolButton(const QWidget* window, int index) {
    return window->findChild<XPButton*>(QStringLiteral("XPButton1(%1)").arg(index));
}

// The buttons latched pressed, by index.
QList<int> pressedButtons(const QWidget* window) {
    QList<int> pressed;
    for (int i = 0; i <= 39; ++i)
        if (symbolButton(window, i)->isLatched())
            pressed.append(i);
    return pressed;
}

// The chosen symbol as shown: the picture below the panel and the meaning beside it.
QImage shownPicture(const QWidget* window) {
    return window->findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().toImage();
}
QString shownMeaning(const QWidget* window) {
    return window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
}

// CareSymbolsWindow loaded and shown; its controls found by name.
struct CareForm : GuiTest {
    CareSymbolsWindow& form = open<CareSymbolsWindow>();

    XPButton* symbol(int index) const { return button(QStringLiteral("XPButton1(%1)").arg(index)); }
    QList<int> pressed() const { return pressedButtons(&form); }
    QImage picture() const { return shownPicture(&form); }
    QString meaning() const { return shownMeaning(&form); }
};

} // namespace

class TestCaresymbolsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designState() {
        CareForm f;
        const CareSymbolsWindow* form = &f.form;
        QCOMPARE(form->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(f.child<QFrame>("Text1")->geometry(), twips::rect(105, 90, 6900, 3225));
        QCOMPARE(f.child<QFrame>("Text2")->geometry(), twips::rect(105, 3420, 1335, 1185));
        QVERIFY(!f.child<QFrame>("Text1")->isEnabled());
        const QWidget* panel = f.child("Picture2");
        QCOMPARE(panel->geometry(), twips::rect(135, 120, 6840, 3165));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(f.label("Picture1")->geometry(), twips::rect(405, 3735, 735, 645));
        const QLabel* meaning = f.label("Label1");
        QCOMPARE(meaning->geometry(), twips::rect(1590, 3855, 5340, 735));
        QVERIFY(meaning->wordWrap());
        QCOMPARE(meaning->textFormat(), Qt::PlainText);

        const XPButton* model = f.symbol(0);
        QCOMPARE(model->parentWidget(), panel);
        QVERIFY(model->isHidden());
        QCOMPARE(model->geometry(), twips::rect(60, 60, 720, 585));
        QCOMPARE(model->backgroundColor(), OleColor(16777215));
        QVERIFY(model->picture().isNull());
        QCOMPARE(panel->findChildren<XPButton*>().size(), 40);
    }

    // A second load makes no second set of buttons and connects nothing twice.
    void loadedTwiceHasOneSetOfButtons() {
        CareForm f;
        QCOMPARE(f.printOffers, 1);
        f.form.load();
        QVERIFY(f.form.isLoaded());
        QCOMPARE(f.child("Picture2")->findChildren<XPButton*>().size(), 40);
        QCOMPARE(f.printOffers, 1);
        gui::click(f.symbol(5));
        QCOMPARE(f.pressed(), QList<int>{5});
    }

    // Nine to a row, 735 twips apart across and 600 down: rows of 9, 9, 9, 9 and 3.
    void grid_data() {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= 39; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void grid() {
        QFETCH(int, index);
        CareForm f;
        const XPButton* button = f.symbol(index);
        const int column = (index - 1) % 9;
        const int row = (index - 1) / 9;
        QCOMPARE(button->geometry(), twips::rect(60 + 735 * column, 60 + 600 * row, 720, 585));
        QVERIFY(button->isVisible());
        QCOMPARE(button->caption(), QString());
        QVERIFY(button->toolTip().isEmpty());
        QCOMPARE(button->backgroundColor(), OleColor(16777215));
        QCOMPARE(button->pictureAlignH(), XPButton::AlignCenter);
        QCOMPARE(button->pictureAlignV(), XPButton::AlignMiddle);
        QCOMPARE(button->picture().deviceIndependentSize().toSize(),
                 QSize(caresymbols::Entry(index).width, 32));
    }
    void rowsOf9_9_9_9_3() {
        CareForm f;
        std::map<int, int> perRow;
        for (int i = 1; i <= 39; ++i)
            ++perRow[f.symbol(i)->y()];
        QList<int> counts;
        for (const auto& [top, count] : perRow)
            counts.append(count);
        QCOMPARE(counts, QList<int>({9, 9, 9, 9, 3}));
        QCOMPARE(f.symbol(37)->pos(), twips::point(60, 2460));
    }

    // The picture sits in the middle of its button: the washtub is symmetric.
    void pictureCentredOnButton() {
        CareForm f;
        const QImage face = f.symbol(4)->grab().toImage();
        int left = face.width();
        int right = -1;
        for (int y = 2; y < face.height() - 2; ++y)
            for (int x = 2; x < face.width() - 2; ++x)
                if (qGray(face.pixel(x, y)) < 96) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right > left);
        QVERIFY2(
            qAbs(left - (face.width() - 1 - right)) <= 1,
            qPrintable(
                QStringLiteral("ink from %1 to %2 of %3").arg(left).arg(right).arg(face.width())));
    }

    void loadChoosesFirstEntry() {
        CareForm f;
        QCOMPARE(f.pressed(), QList<int>{1});
        QCOMPARE(f.meaning(), Entry1);
        QCOMPARE(f.picture(), f.symbol(1)->picture().toImage());
        QCOMPARE(f.printOffers, 1);
    }

    void choosing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("18, inner quotes")
            << 18 << QString::fromUtf8("Не сушить (применяется вместе с \x22Не стирать\x22)");
        QTest::newRow("23, Cyrillic С") << 23 << QStringLiteral("Сухая чистка (химчистка)");
        QTest::newRow("2, long")
            << 2
            << QStringLiteral("Щадящая стирка. Точно выдерживать температуру воды, не подвергать "
                              "сильной механической обработке, при отжиме - медленный режим "
                              "центрифуги.");
        QTest::newRow("39, last") << 39 << QStringLiteral("Не отпаривать");
    }
    void choosing() {
        QFETCH(int, index);
        QFETCH(QString, meaning);
        CareForm f;
        gui::click(f.symbol(index));
        QCOMPARE(f.meaning(), meaning);
        QCOMPARE(f.pressed(), QList<int>{index});
        QCOMPARE(f.picture(), f.symbol(index)->picture().toImage());
        QVERIFY(f.picture() != f.symbol(1)->picture().toImage());
    }

    // The long meanings wrap inside the label instead of running past it.
    void longMeaningWraps() {
        CareForm f;
        gui::click(f.symbol(28));
        const QLabel* label = f.label("Label1");
        const int oneLine = label->fontMetrics().height();
        QVERIFY(label->heightForWidth(label->width()) >= 2 * oneLine);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    }

    void choosingTheChosenKeepsIt() {
        CareForm f;
        gui::click(f.symbol(30));
        gui::click(f.symbol(30));
        QCOMPARE(f.pressed(), QList<int>{30});
        QCOMPARE(f.meaning(), QStringLiteral("Можно отбеливать"));
        gui::click(f.symbol(1));
        QCOMPARE(f.pressed(), QList<int>{1});
        QCOMPARE(f.meaning(), Entry1);
    }

    // Opened from the menu, the section enables printing; left and opened again, it starts
    // from the first symbol.
    void reopenedSectionStartsAtFirstEntry() {
        GuiTest test;
        MainWindow& main = test.open<MainWindow>();
        // The menu buttons stand on the main window's own pane.
        const auto menuButton = [&](int index) {
            return test.child("Picture1")
                ->findChild<XPButton*>(QStringLiteral("XPButton1(%1)").arg(index),
                                       Qt::FindDirectChildrenOnly);
        };
        gui::click(menuButton(2));
        QCOMPARE(main.activeSection()->objectName(), QStringLiteral("FormStir"));
        QVERIFY(test.button("XPButton3")->isEnabled());
        gui::click(symbolButton(main.activeSection(), 18));
        QCOMPARE(pressedButtons(main.activeSection()), QList<int>{18});

        main.showSection(0);
        gui::click(menuButton(2));
        QCOMPARE(pressedButtons(main.activeSection()), QList<int>{1});
        QCOMPARE(shownMeaning(main.activeSection()), Entry1);
        QVERIFY(test.button("XPButton3")->isEnabled());
    }
};

QTEST_MAIN(TestCaresymbolsWindow)
#include "test_caresymbols_window.moc"
