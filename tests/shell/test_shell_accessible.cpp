// What assistive tools see of every window, through Qt's own accessibility interfaces (what a
// screen reader reads over AT-SPI): names, roles, the current section and page, the press
// action; and the keyboard alone: Tab order, arrow keys, Enter.
#include "caresymbols/CareCatalogue.h"
#include "caresymbols/CareSymbolsWindow.h"
#include "controls/LinkLabel.h"
#include "controls/XPButton.h"
#include "core/BuildInfo.h"
#include "core/Version.h"
#include "pictograms/Catalogue.h"
#include "pictograms/PictogramsWindow.h"
#include "printing/PrintDialog.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"
#include "support/GuiTest.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

const char* const SectionNames[] = {"FormE", "FormEAN", "FormStir", "FormPIC", "FormTEL"};

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    if (!a)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return a;
}

// The name a screen reader speaks for a control. On Linux Qt names a combo box by its
// current text and ties its caption to it as a "labelled by" relation, which the screen
// reader reads first.
QString spokenName(QAccessibleInterface* a) {
    if (a->role() == QAccessible::ComboBox) {
        const auto labels = a->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.first().first->text(QAccessible::Name);
        if (a->object() && a->object()->isWidgetType())
            return static_cast<QWidget*>(a->object())->accessibleName();
    }
    return a->text(QAccessible::Name);
}

QString describe(QAccessibleInterface* a) {
    QObject* o = a->object();
    QString path = o ? o->objectName() : QStringLiteral("(item)");
    if (o && path.isEmpty())
        path = QString::fromLatin1(o->metaObject()->className());
    return path + QStringLiteral(" role ") + QString::number(a->role(), 16) +
           QStringLiteral(" name '") + a->text(QAccessible::Name) + u'\'';
}

bool isItemView(QAccessible::Role role) {
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
}

// A nameless cell of a column without a header. Read through the table rather than
// columnHeaderCells(), whose header cells the caller would have to free.
bool isPictureColumnCell(QAccessibleInterface* c) {
    QAccessibleTableCellInterface* cell = c->tableCellInterface();
    if (!cell || cell->columnIndex() != 0 || !c->text(QAccessible::Name).isEmpty())
        return false;
    QAccessibleInterface* table = cell->table();
    return table && table->tableInterface() &&
           table->tableInterface()->columnDescription(0).isEmpty();
}

// Every visible node below a: a named control, or a nameless filler (a pane, a page or a
// decoration, which screen readers pass over) that takes no focus. Item views are checked
// on their first rows only: the telephone lists have thousands.
void checkNamed(QAccessibleInterface* a, QStringList& faults) {
    const int count = a->childCount();
    const int shown = isItemView(a->role()) ? std::min(count, 12) : count;
    for (int i = 0; i < shown; ++i) {
        QAccessibleInterface* c = a->child(i);
        if (!c || c->state().invisible)
            continue;
        const QAccessible::Role role = c->role();
        if (role == QAccessible::Client) {
            if (c->state().focusable && !c->state().disabled)
                faults << QStringLiteral("focusable filler: ") + describe(c);
        } else if (role == QAccessible::ColumnHeader || role == QAccessible::RowHeader ||
                   role == QAccessible::ScrollBar) {
            continue; // Qt's own
        } else if (isPictureColumnCell(c)) {
            continue; // the telephone lists' picture column: one picture on every row
        } else if (role == QAccessible::StaticText && qobject_cast<QLabel*>(c->object()) &&
                   static_cast<QLabel*>(c->object())->text().isEmpty()) {
            continue; // a value label with nothing to show yet: nothing to read either
        } else if (spokenName(c).trimmed().isEmpty()) {
            faults << QStringLiteral("no name: ") + describe(c);
        } else if (spokenName(c) != spokenName(c).trimmed()) {
            faults << QStringLiteral("padded name: ") + describe(c);
        }
        checkNamed(c, faults);
    }
}

// Where a screen reader's next item breaks the reading order of the screen, top to bottom
// and, within a row, left to right: the next visible sibling lies wholly above the one before,
// or beside it on its left. Item views keep their rows' own order.
void checkReadingOrder(QAccessibleInterface* a, QStringList& faults) {
    if (isItemView(a->role()))
        return;
    QAccessibleInterface* before = nullptr;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        if (!c || c->state().invisible ||
            (c->object() && c->object()->objectName().startsWith(u"qt_")))
            continue; // Qt's own parts, such as a scroll area's bar holders, keep Qt's order
        if (before) {
            const QRect p = before->rect();
            const QRect n = c->rect();
            // On one row when each one's middle lies within the other's height: a tall box
            // beside a caption does not pull the next caption into its row.
            const auto within = [](const QRect& r, int y) {
                return r.top() <= y && y <= r.bottom();
            };
            const bool sameRow = within(p, n.center().y()) && within(n, p.center().y());
            if (n.bottom() < p.top() || (sameRow && n.right() < p.left()))
                faults << describe(c) + QStringLiteral(" read after ") + describe(before);
        }
        before = c;
        checkReadingOrder(c, faults);
    }
}

// The main window showing a section on the given page.
struct Shell : GuiTest {
    MainWindow& form = open<MainWindow>();
    void showSection(int section, int page = 0) {
        form.showSection(short(section));
        if (page > 0)
            gui::click(child<XPButton>(QStringLiteral("TabButton(%1)").arg(page)));
    }
    QWidget* section() const { return form.activeSection(); }
};

// A modal window opened later is answered by this: it records the window's objectName and
// closes it.
struct ModalWatch {
    QStringList seen;
    QTimer timer;
    ModalWatch() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << modal->objectName();
                modal->close();
            }
        });
        timer.start();
    }
};

} // namespace

class TestShellAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyVisibleControlIsNamed_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("page");
        for (int section = 0; section < 5; ++section) {
            const int pages = section == 0 ? 3 : section == 1 || section == 4 ? 2 : 1;
            for (int page = 0; page < pages; ++page)
                QTest::addRow("%s page %d", SectionNames[section], page) << section << page;
        }
    }
    void everyVisibleControlIsNamed() {
        QFETCH(int, section);
        QFETCH(int, page);
        Shell shell;
        shell.showSection(section, page);
        QStringList faults;
        QAccessibleInterface* main = accessible(&shell.form);
        QCOMPARE(main->role(), QAccessible::Window);
        QCOMPARE(main->text(QAccessible::Name), shell.form.windowTitle());
        checkNamed(main, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void dialogsAreNamed() {
        {
            GuiTest t;
            auto& about = t.open<AboutDialog>();
            QCOMPARE(accessible(&about)->role(), QAccessible::Dialog);
            QCOMPARE(accessible(&about)->text(QAccessible::Name), QStringLiteral("О программе"));
            QStringList faults;
            checkNamed(accessible(&about), faults);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
        {
            GuiTest t;
            auto& print = t.open<PrintDialog>([] {});
            QCOMPARE(accessible(&print)->role(), QAccessible::Dialog);
            QStringList faults;
            checkNamed(accessible(&print), faults);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
    }

    // What a screen reader says for the controls that had no name.
    void expectedNames_data() {
        QTest::addColumn<int>("section"); // -1: the main window itself
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* tag, int section, int page, const char* control,
                            QAccessible::Role role, const QString& name) {
            QTest::newRow(tag) << section << page << QString::fromLatin1(control) << int(role)
                               << name;
        };
        row("section button", -1, 0, "XPButton1(1)", QAccessible::Button, "Штрих-коды");
        row("report link", -1, 0, "Mail(0)", QAccessible::Link, "Сообщить об ошибке");
        row("print button", -1, 0, "XPButton3", QAccessible::Button, "Печать");
        row("additive code", 0, 0, "Combo1", QAccessible::ComboBox, "Введите код E*:");
        row("category list", 0, 1, "List1", QAccessible::List, "Выберите тип добавки:");
        row("category codes", 0, 1, "Text1", QAccessible::EditableText, "Коды добавок категории");
        row("barcode type", 1, 0, "Combo1", QAccessible::ComboBox, "Тип штрих-кода:");
        row("barcode code", 1, 0, "Text1", QAccessible::EditableText,
            "Введите 13 цифр кода EAN-13:");
        row("licence mark", 1, 0, "Combo2", QAccessible::ComboBox, "Знак лицензии");
        row("empty barcode", 1, 0, "Picture2", QAccessible::Graphic,
            "Перетащите сюда фото штрих-кода или нажмите Ctrl+V");
        row("range", 1, 1, "Combo3", QAccessible::ComboBox, "Диапазон:");
        row("prefix", 1, 1, "Combo4", QAccessible::ComboBox, "Префикс в данном диапазоне:");
        row("maker code", 1, 1, "Text4", QAccessible::EditableText, "Код компании-производителя:");
        row("product code", 1, 1, "Text5", QAccessible::EditableText, "Код продукта:");
        row("composed code", 1, 1, "Text6", QAccessible::EditableText, "Код:");
        row("composed picture", 1, 1, "Picture3", QAccessible::Graphic, "Штрих-код не показан");
        row("first care symbol", 2, 0, "XPButton1(1)", QAccessible::Button,
            caresymbols::Meaning(1));
        row("last care symbol", 2, 0, "XPButton1(39)", QAccessible::Button,
            caresymbols::Meaning(39));
        row("chosen care symbol", 2, 0, "Picture1", QAccessible::Graphic, caresymbols::Meaning(1));
        row("pictogram strip", 3, 0, "ListView1", QAccessible::List, "Пиктограммы");
        row("chosen pictogram", 3, 0, "Picture3", QAccessible::Graphic,
            pictograms::catalogue().at(0).title);
        row("pictogram description", 3, 0, "Text1", QAccessible::EditableText, "Описание");
        row("city search", 4, 0, "Text1", QAccessible::EditableText, "Искать:");
        row("city list", 4, 0, "ListView1", QAccessible::Tree, "Коды городов мира");
        row("country search", 4, 1, "Text2", QAccessible::EditableText, "Искать:");
        row("country list", 4, 1, "ListView2", QAccessible::Tree, "Коды стран мира");
    }
    void expectedNames() {
        QFETCH(int, section);
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        Shell shell;
        if (section >= 0)
            shell.showSection(section, page);
        QWidget* in = section >= 0 ? shell.section() : &shell.form;
        QAccessibleInterface* a = accessible(gui::child(in, control));
        QCOMPARE(int(a->role()), role);
        QCOMPARE(spokenName(a), name);
    }

    void pictogramItemsAreNamedByTitle() {
        GuiTest t;
        auto& form = t.open<PictogramsWindow>();
        auto* strip = t.child<QListView>("ListView1");
        QAccessibleInterface* list = accessible(strip);
        const QList<pictograms::Pictogram> titles = pictograms::catalogue();
        QCOMPARE(strip->model()->rowCount(), pictograms::RowCount);
        for (int row = 0; row < strip->model()->rowCount(); ++row) {
            QAccessibleInterface* item = list->child(row);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), titles.at(row).title);
        }
        Q_UNUSED(form);
    }

    void allCareSymbolsAreNamedByMeaning() {
        GuiTest t;
        t.open<CareSymbolsWindow>();
        for (int i = 1; i <= 39; ++i) {
            QAccessibleInterface* a =
                accessible(t.child<XPButton>(QStringLiteral("XPButton1(%1)").arg(i)));
            QCOMPARE(a->text(QAccessible::Name), caresymbols::Meaning(i));
            QVERIFY(!a->text(QAccessible::Name).trimmed().isEmpty());
        }
    }

    // The tree lists the controls as the screen shows them, top to bottom.
    void accessibleOrderFollowsTheScreen() {
        Shell shell;
        QAccessibleInterface* main = accessible(&shell.form);
        QStringList top;
        for (int i = 0; i < main->childCount(); ++i)
            top << main->child(i)->object()->objectName();
        QCOMPARE(top.mid(0, 3), (QStringList{"XPButton3", "XPButton2", "Picture1"}));
        QAccessibleInterface* menu = accessible(gui::child(&shell.form, "Picture1"));
        QList<int> tops;
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i) {
            QObject* o = menu->child(i)->object();
            if (qobject_cast<XPButton*>(o) || qobject_cast<LinkLabel*>(o)) {
                tops << static_cast<QWidget*>(o)->y();
                names << o->objectName();
            }
        }
        QCOMPARE(names.size(), 6);
        QVERIFY2(std::is_sorted(tops.begin(), tops.end()), qPrintable(names.join(u' ')));
        QCOMPARE(names.last(), QStringLiteral("Mail(0)"));
    }

    // Inside every section and page too, whichever page was brought to the front last.
    void readingOrderFollowsTheScreen_data() { everyVisibleControlIsNamed_data(); }
    void readingOrderFollowsTheScreen() {
        QFETCH(int, section);
        QFETCH(int, page);
        Shell shell;
        shell.showSection(section);
        // Every page brought to the front once, the one read last.
        const auto tab = [&](int k) {
            return shell.section()->findChild<XPButton*>(QStringLiteral("TabButton(%1)").arg(k));
        };
        for (int k = 0; tab(k); ++k)
            gui::click(tab(k));
        if (tab(page))
            gui::click(tab(page));
        QStringList faults;
        checkReadingOrder(accessible(shell.section()), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A bold title drawn over a note's leading blanks is read before the note.
    void titlesAreReadBeforeTheirNotes_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::newRow("additive note") << 0 << 0 << "Label7"
                                       << "Label5";
        QTest::newRow("barcode note") << 1 << 0 << "Label7"
                                      << "Label5";
        QTest::newRow("range warning") << 1 << 1 << "Label6"
                                       << "Label8";
    }
    void titlesAreReadBeforeTheirNotes() {
        QFETCH(int, section);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, note);
        Shell shell;
        shell.showSection(section, page);
        QWidget* titleLabel = shell.child(title);
        QAccessibleInterface* parent = accessible(titleLabel->parentWidget());
        const int titleAt = parent->indexOfChild(accessible(titleLabel));
        QVERIFY(titleAt >= 0);
        QCOMPARE(parent->child(titleAt + 1)->object()->objectName(), note);
    }

    void checkedStateFollowsTheSection() {
        Shell shell;
        for (int section : {2, 4, 0}) {
            gui::click(shell.child<XPButton>(QStringLiteral("XPButton1(%1)").arg(section)));
            for (int k = 0; k < 5; ++k) {
                const QAccessible::State s =
                    accessible(shell.child(QStringLiteral("XPButton1(%1)").arg(k)))->state();
                QVERIFY(s.checkable);
                QCOMPARE(bool(s.checked), k == section);
            }
        }
        // The pages of a section, and the care symbol shown.
        XPButton* second = shell.child<XPButton>("TabButton(1)");
        QVERIFY(!accessible(second)->state().checked);
        gui::click(second);
        QVERIFY(accessible(second)->state().checked);
        QVERIFY(!accessible(shell.child("TabButton(0)"))->state().checked);
        shell.showSection(2);
        // (The menu's section buttons share the symbols' names: looked up in the section.)
        XPButton* symbol = gui::child<XPButton>(shell.section(), "XPButton1(7)");
        gui::click(symbol);
        QVERIFY(accessible(symbol)->state().checked);
        QVERIFY(!accessible(gui::child(shell.section(), "XPButton1(1)"))->state().checked);
    }

    // Press on "Печать" returns at once; the dialog opens on the next turn of the event loop.
    void accessiblePressReturnsBeforeTheDialog() {
        Shell shell;
        shell.showSection(2);
        XPButton* print = shell.child<XPButton>("XPButton3");
        QVERIFY(print->isEnabled());
        ModalWatch watch;
        accessible(print)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(watch.seen.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(watch.seen, QStringList{"PrintDialog"});
    }

    void linksArePressedThroughAssistiveTools() {
        GuiTest t;
        t.open<AboutDialog>();
        auto* site = t.child<LinkLabel>("Mail(1)");
        QAccessibleInterface* a = accessible(site);
        QCOMPARE(a->role(), QAccessible::Link);
        QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(buildinfo::SiteHost));
        QVERIFY(a->state().focusable);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(t.opened.isEmpty());
        QTRY_COMPARE(t.opened, QStringList{QString::fromUtf8(buildinfo::SiteUrl)});
    }

    // Tab alone reaches every control of the main window: the top buttons, the sections in
    // screen order, the report link, then the care symbols as one stop.
    void tabReachesEveryControl() {
        Shell shell;
        shell.showSection(2);
        QApplication::setActiveWindow(&shell.form);
        QVERIFY(QTest::qWaitForWindowActive(&shell.form));
        shell.child("XPButton3")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < 9; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The sections as the menu shows them: pictograms stand above care symbols.
        QCOMPARE(visited, (QStringList{"XPButton3", "XPButton2", "XPButton1(0)", "XPButton1(1)",
                                       "XPButton1(3)", "XPButton1(2)", "XPButton1(4)", "Mail(0)",
                                       "XPButton1(1)"}));
        // One stop for all 39 symbols: the next Tab leaves the panel.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("XPButton3"));
    }

    void arrowKeysMoveInTheCareSymbols() {
        GuiTest t;
        auto& form = t.open<CareSymbolsWindow>();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* first = t.child<XPButton>("XPButton1(1)");
        first->setFocus(Qt::TabFocusReason);
        // The symbols in the first row: those standing as high as the first.
        int perRow = 0;
        for (int i = 1; i <= 39; ++i)
            perRow += t.child(QStringLiteral("XPButton1(%1)").arg(i))->y() == first->y();
        QVERIFY(perRow > 1 && perRow < 39);
        const auto focused = [] { return QApplication::focusWidget()->objectName(); };
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        press(Qt::Key_Left); // nothing before the first
        QCOMPARE(focused(), QStringLiteral("XPButton1(1)"));
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("XPButton1(2)"));
        press(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("XPButton1(%1)").arg(2 + perRow));
        press(Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("XPButton1(2)"));
        press(Qt::Key_End);
        QCOMPARE(focused(), QStringLiteral("XPButton1(39)"));
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("XPButton1(39)"));
        // Moving only moves; Space or Enter chooses.
        QCOMPARE(form.chosenSymbol(), 1);
        press(Qt::Key_Return);
        QCOMPARE(form.chosenSymbol(), 39);
        press(Qt::Key_Home);
        QCOMPARE(focused(), QStringLiteral("XPButton1(1)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(form.chosenSymbol(), 1);
        // Only one symbol is in the Tab chain: the last focused.
        int stops = 0;
        for (int i = 1; i <= 39; ++i)
            stops += t.child(QStringLiteral("XPButton1(%1)").arg(i))->focusPolicy() & Qt::TabFocus
                         ? 1
                         : 0;
        QCOMPARE(stops, 1);
    }

    void arrowKeysMoveInThePictogramStrip() {
        GuiTest t;
        auto& form = t.open<PictogramsWindow>();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* strip = t.child<QListView>("ListView1");
        QVERIFY(strip->focusPolicy() & Qt::TabFocus);
        strip->setFocus(Qt::TabFocusReason);
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(form.shownRow(), 2);
        QTest::keyClick(strip, Qt::Key_End);
        QCOMPARE(form.shownRow(), pictograms::RowCount);
        QTest::keyClick(strip, Qt::Key_Left);
        QCOMPARE(form.shownRow(), pictograms::RowCount - 1);
        QTest::keyClick(strip, Qt::Key_Home);
        QCOMPARE(form.shownRow(), 1);
        // One Tab stop: Tab leaves the strip.
        QTest::keyClick(strip, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != strip);
    }

    void enterInTheAboutWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Ok focused at start") << QString() << QStringList() << true;
        QTest::newRow("on the site link")
            << "Mail(1)" << QStringList{QString::fromUtf8(buildinfo::SiteUrl)} << false;
        QTest::newRow("on the mail link")
            << "Mail(0)" << QStringList{"mailto:" + QString::fromUtf8(buildinfo::SupportEmail)}
            << false;
    }
    void enterInTheAboutWindow() {
        QFETCH(QString, focus);
        QFETCH(QStringList, opened);
        QFETCH(bool, closed);
        GuiTest t;
        auto& about = t.open<AboutDialog>();
        QApplication::setActiveWindow(&about);
        QVERIFY(QTest::qWaitForWindowActive(&about));
        if (!focus.isEmpty())
            t.child(focus)->setFocus(Qt::TabFocusReason);
        else
            QCOMPARE(QApplication::focusWidget(), t.child("Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(t.opened, opened);
        QCOMPARE(!about.isVisible(), closed);
    }

    void tabInTheAboutWindow() {
        GuiTest t;
        auto& about = t.open<AboutDialog>();
        QApplication::setActiveWindow(&about);
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Mail(1)", "Mail(0)", "Command2"}));
        // Space presses a link too.
        t.child("Mail(0)")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(t.opened.size(), 1);
    }

    void enterAndEscapeInThePrintDialog_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("printed");
        QTest::newRow("Enter prints") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter prints") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false;
    }
    void enterAndEscapeInThePrintDialog() {
        QFETCH(int, key);
        QFETCH(bool, printed);
        GuiTest t;
        int prints = 0;
        auto& dialog = t.open<PrintDialog>([&] { ++prints; });
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The printer list has the focus: Enter is not its own.
        QWidget* list = t.child("ImageCombo1");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(prints, printed ? 1 : 0);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), printed ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestShellAccessible)
#include "test_shell_accessible.moc"
