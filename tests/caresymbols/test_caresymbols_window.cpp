// The care-symbol section driven as a user would: the grid of symbol buttons, choosing one,
// and the section opened again from the main window.
#include "caresymbols/CareCatalogue.h"
#include "caresymbols/FormStir.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "shell/Form1.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <map>
#include <memory>

namespace {

const QString Entry1 = QStringLiteral("Можно стирать");

template <typename T> T* control(const QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

XPButton* symbolButton(const QWidget* window, int index) {
    return control<XPButton>(window, QStringLiteral("XPButton1(%1)").arg(index));
}

// A menu button of the main window; its menu pane is the main window's own Picture1.
XPButton* menuButton(const QWidget* main, int index) {
    const auto* pane =
        main->findChild<QWidget*>(QStringLiteral("Picture1"), Qt::FindDirectChildrenOnly);
    return control<XPButton>(pane, QStringLiteral("XPButton1(%1)").arg(index));
}

void click(XPButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 20));
}

// The buttons latched pressed, by index.
QList<int> pressedButtons(const QWidget* window) {
    QList<int> pressed;
    for (int i = 0; i <= 39; ++i)
        if (symbolButton(window, i)->IsPressed())
            pressed.append(i);
    return pressed;
}

// The chosen symbol as shown: the picture below the panel and the meaning beside it.
QImage shownPicture(const QWidget* window) {
    return control<QLabel>(window, QStringLiteral("Picture1"))->pixmap().toImage();
}
QString shownMeaning(const QWidget* window) {
    return control<QLabel>(window, QStringLiteral("Label1"))->text();
}

// A loaded, shown FormStir.
struct LoadedForm {
    std::unique_ptr<FormStir> form = std::make_unique<FormStir>();
    int printOffers = 0;

    LoadedForm() {
        QObject::connect(form.get(), &SectionWindow::printAvailable, [this] { ++printOffers; });
        form->Load();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("window not exposed");
    }
};

} // namespace

class TestCaresymbolsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designState() {
        LoadedForm f;
        const FormStir* form = f.form.get();
        QCOMPARE(form->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(control<QFrame>(form, QStringLiteral("Text1"))->geometry(),
                 twips::rect(105, 90, 6900, 3225));
        QCOMPARE(control<QFrame>(form, QStringLiteral("Text2"))->geometry(),
                 twips::rect(105, 3420, 1335, 1185));
        QVERIFY(!control<QFrame>(form, QStringLiteral("Text1"))->isEnabled());
        const QWidget* panel = control<QWidget>(form, QStringLiteral("Picture2"));
        QCOMPARE(panel->geometry(), twips::rect(135, 120, 6840, 3165));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(control<QLabel>(form, QStringLiteral("Picture1"))->geometry(),
                 twips::rect(405, 3735, 735, 645));
        const QLabel* meaning = control<QLabel>(form, QStringLiteral("Label1"));
        QCOMPARE(meaning->geometry(), twips::rect(1590, 3855, 5340, 735));
        QVERIFY(meaning->wordWrap());
        QCOMPARE(meaning->textFormat(), Qt::PlainText);

        const XPButton* model = symbolButton(form, 0);
        QCOMPARE(model->parentWidget(), panel);
        QVERIFY(model->isHidden());
        QCOMPARE(model->geometry(), twips::rect(60, 60, 720, 585));
        QCOMPARE(model->BackgroundColor(), OleColor(16777215));
        QVERIFY(model->Picture().isNull());
        QCOMPARE(panel->findChildren<XPButton*>().size(), 40);
    }

    // Nine to a row, 735 twips apart across and 600 down: rows of 9, 9, 9, 9 and 3.
    void grid_data() {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= 39; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void grid() {
        QFETCH(int, index);
        LoadedForm f;
        const XPButton* button = symbolButton(f.form.get(), index);
        const int column = (index - 1) % 9;
        const int row = (index - 1) / 9;
        QCOMPARE(button->geometry(), twips::rect(60 + 735 * column, 60 + 600 * row, 720, 585));
        QVERIFY(button->isVisible());
        QCOMPARE(button->Caption(), QString());
        QVERIFY(button->toolTip().isEmpty());
        QCOMPARE(button->BackgroundColor(), OleColor(16777215));
        QCOMPARE(button->PictureAlignH(), XPButton::AlignCenter);
        QCOMPARE(button->PictureAlignV(), XPButton::AlignMiddle);
        QCOMPARE(button->Picture().deviceIndependentSize().toSize(),
                 QSize(caresymbols::Entry(index).width, 32));
    }
    void rowsOf9_9_9_9_3() {
        LoadedForm f;
        std::map<int, int> perRow;
        for (int i = 1; i <= 39; ++i)
            ++perRow[symbolButton(f.form.get(), i)->y()];
        QList<int> counts;
        for (const auto& [top, count] : perRow)
            counts.append(count);
        QCOMPARE(counts, QList<int>({9, 9, 9, 9, 3}));
        QCOMPARE(symbolButton(f.form.get(), 37)->pos(), twips::point(60, 2460));
    }

    // The picture sits in the middle of its button: the washtub is symmetric.
    void pictureCentredOnButton() {
        LoadedForm f;
        const QImage face = symbolButton(f.form.get(), 4)->grab().toImage();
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
        LoadedForm f;
        QCOMPARE(pressedButtons(f.form.get()), QList<int>{1});
        QCOMPARE(shownMeaning(f.form.get()), Entry1);
        QCOMPARE(shownPicture(f.form.get()), symbolButton(f.form.get(), 1)->Picture().toImage());
        QCOMPARE(f.printOffers, 1);
    }

    void choosing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("18, inner quotes")
            << 18 << QString::fromUtf8("Не сушить (применяется вместе с \x22Не стирать\x22)");
        QTest::newRow("23, Latin C")
            << 23 << QLatin1String("C") + QStringLiteral("ухая чистка (химчистка)");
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
        LoadedForm f;
        click(symbolButton(f.form.get(), index));
        QCOMPARE(shownMeaning(f.form.get()), meaning);
        QCOMPARE(pressedButtons(f.form.get()), QList<int>{index});
        QCOMPARE(shownPicture(f.form.get()),
                 symbolButton(f.form.get(), index)->Picture().toImage());
        QVERIFY(shownPicture(f.form.get()) != symbolButton(f.form.get(), 1)->Picture().toImage());
    }

    // The long meanings wrap inside the label instead of running past it.
    void longMeaningWraps() {
        LoadedForm f;
        click(symbolButton(f.form.get(), 28));
        const QLabel* label = control<QLabel>(f.form.get(), QStringLiteral("Label1"));
        const int oneLine = label->fontMetrics().height();
        QVERIFY(label->heightForWidth(label->width()) >= 2 * oneLine);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    }

    void choosingTheChosenKeepsIt() {
        LoadedForm f;
        click(symbolButton(f.form.get(), 30));
        click(symbolButton(f.form.get(), 30));
        QCOMPARE(pressedButtons(f.form.get()), QList<int>{30});
        QCOMPARE(shownMeaning(f.form.get()), QStringLiteral("Можно отбеливать"));
        click(symbolButton(f.form.get(), 1));
        QCOMPARE(pressedButtons(f.form.get()), QList<int>{1});
        QCOMPARE(shownMeaning(f.form.get()), Entry1);
    }

    // Opened from the menu, the section enables printing; left and opened again, it starts
    // from the first symbol.
    void reopenedSectionStartsAtFirstEntry() {
        Form1 main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        click(menuButton(&main, 2));
        QCOMPARE(main.activeSection()->objectName(), QStringLiteral("FormStir"));
        QVERIFY(control<XPButton>(&main, QStringLiteral("XPButton3"))->isEnabled());
        click(symbolButton(main.activeSection(), 18));
        QCOMPARE(pressedButtons(main.activeSection()), QList<int>{18});

        main.XPButton1_Click(0);
        click(menuButton(&main, 2));
        QCOMPARE(pressedButtons(main.activeSection()), QList<int>{1});
        QCOMPARE(shownMeaning(main.activeSection()), Entry1);
        QVERIFY(control<XPButton>(&main, QStringLiteral("XPButton3"))->isEnabled());
    }
};

QTEST_MAIN(TestCaresymbolsWindow)
#include "test_caresymbols_window.moc"
