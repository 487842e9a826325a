// The main window driven as a user would: start-up section, the switch, the remembered
// section, the print and About buttons, the error report.
#include "StoreFixture.h"
#include "controls/LinkLabel.h"
#include "controls/MessageBox.h"
#include "controls/SectionWindow.h"
#include "controls/ShellOpen.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "core/BuildInfo.h"
#include "core/Version.h"
#include "shell/MainWindow.h"
#include "shell/Settings.h"
#include "support/GuiTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <utility>

namespace {

const QString App = QStringLiteral("Orvel_Programming");
const QString Section = QStringLiteral("Marquetrix");

XPButton* button(MainWindow& form, const QString& name) {
    auto* b = form.findChild<XPButton*>(name);
    if (!b)
        qWarning("no button %s", qPrintable(name));
    return b;
}

XPButton* menuButton(MainWindow& form, int index) {
    return button(form, QStringLiteral("XPButton1(%1)").arg(index));
}

QString caption(MainWindow& form) {
    return form.findChild<QLabel*>(QStringLiteral("Label2"))->text();
}

QString activeName(const MainWindow& form) {
    return form.activeSection() ? form.activeSection()->objectName() : QString();
}

QWidget* contentPane(MainWindow& form) {
    return form.findChild<QWidget*>(QStringLiteral("Picture2"));
}

QString storedLastMod() {
    return settings::GetSetting(App, Section, QStringLiteral("LastMod"), QStringLiteral("<none>"));
}

const char* const SectionNames[] = {"FormE", "FormEAN", "FormStir", "FormPIC", "FormTEL"};
const char* const Captions[] = {"Пищевые добавки E...", "Штрих-коды", "Значки на одежде",
                                "Пиктограммы на товарах", "Телефонные коды"};

// The care-symbol and pictogram sections have something to print as soon as they have
// loaded; the others wait for the user.
bool printsOnLoad(int section) {
    return section == 2 || section == 3;
}

// The main window of one test: message boxes answered "No"; a message or an open left
// unread is reported when the test ends.
struct Shell : GuiTest {
    Shell() { messageAnswer = msgbox::Answer::No; }
    ~Shell() {
        for (const msgbox::Request& r : messages)
            qWarning("message box: %s", qPrintable(r.text));
        for (const QString& target : opened)
            qWarning("unexpected open: %s", qPrintable(target));
    }
    // A new main window, shown; the one before is destroyed.
    MainWindow* start() { return &open<MainWindow>(); }
};

} // namespace

class TestShellMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStore(); }

    void firstStartShowsAdditives() {
        Shell shell;
        auto form = shell.start();
        QCOMPARE(form->windowTitle(), QStringLiteral("Orvel Marquetrix ") + core::version());
        QCOMPARE(activeName(*form), QStringLiteral("FormE"));
        QCOMPARE(caption(*form), QStringLiteral("Пищевые добавки E..."));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(menuButton(*form, i)->isLatched(), i == 0);
        XPButton* print = button(*form, QStringLiteral("XPButton3"));
        QVERIFY(print->isVisible());
        QVERIFY(!print->isEnabled());
        QCOMPARE(form->currentSection(), short(0));
        QCOMPARE(form->lastShownSection(), short(0));
    }

    void sectionIsEmbeddedFillingContentPane_data() {
        QTest::addColumn<int>("section");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(SectionNames[i]) << i;
    }
    void sectionIsEmbeddedFillingContentPane() {
        Shell shell;
        QFETCH(int, section);
        QVERIFY(writeStore("[Marquetrix]\nLastMod=" + QByteArray::number(section) + "\n"));
        auto form = shell.start();
        SectionWindow* s = form->activeSection();
        QVERIFY(s);
        QVERIFY(!s->isWindow());
        QCOMPARE(s->parentWidget(), contentPane(*form));
        QCOMPARE(s->geometry(), contentPane(*form)->rect());
        QVERIFY(s->isVisible());
    }

    // The store holds a number under some spelling of the key; the start opens that section.
    void startOpensStoredSection_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("section"); // -1: none
        QTest::newRow("absent") << QByteArray() << 0;
        QTest::newRow("LastMod=1") << QByteArray("[Marquetrix]\nLastMod=1\n") << 1;
        QTest::newRow("lastmod=3") << QByteArray("[Marquetrix]\nlastmod=3\n") << 3;
        QTest::newRow("LASTMOD=2") << QByteArray("[Marquetrix]\nLASTMOD=2\n") << 2;
        QTest::newRow("4") << QByteArray("[Marquetrix]\nLastMod=4\n") << 4;
        QTest::newRow("blanks around") << QByteArray("[Marquetrix]\nLastMod=\" 3 \"\n") << 3;
        QTest::newRow("not a number") << QByteArray("[Marquetrix]\nLastMod=abc\n") << 0;
        QTest::newRow("fraction") << QByteArray("[Marquetrix]\nLastMod=2.5\n") << 0;
        QTest::newRow("empty") << QByteArray("[Marquetrix]\nLastMod=\n") << 0;
        QTest::newRow("beyond 16 bits") << QByteArray("[Marquetrix]\nLastMod=65539\n") << 0;
        QTest::newRow("7") << QByteArray("[Marquetrix]\nLastMod=7\n") << -1;
        QTest::newRow("-1") << QByteArray("[Marquetrix]\nLastMod=-1\n") << -1;
    }
    void startOpensStoredSection() {
        Shell shell;
        QFETCH(QByteArray, ini);
        QFETCH(int, section);
        QVERIFY(writeStore(ini));
        auto form = shell.start();
        XPButton* print = button(*form, QStringLiteral("XPButton3"));
        QCOMPARE(print->isEnabled(), printsOnLoad(section));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(menuButton(*form, i)->isLatched(), i == section);
        if (section < 0) {
            QCOMPARE(form->activeSection(), nullptr);
            QVERIFY(contentPane(*form)->findChildren<QWidget*>().isEmpty());
            QCOMPARE(caption(*form), QString());
            QCOMPARE(form->lastShownSection(), short(0));
            return;
        }
        QCOMPARE(activeName(*form), QString::fromLatin1(SectionNames[section]));
        QCOMPARE(caption(*form), QString::fromUtf8(Captions[section]));
        QCOMPARE(print->isVisible(), section != 4);
        // The button follows what the section says it prints.
        QCOMPARE(print->isVisible(), form->activeSection()->printout() != nullptr);
    }

    // From an empty start every menu button works; an exit before that writes 0 back.
    void emptyStartThenMenuChoice_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("choice");
        QTest::newRow("7 then 1") << QByteArray("7") << 1;
        QTest::newRow("-1 then 0") << QByteArray("-1") << 0;
        QTest::newRow("7 then 4") << QByteArray("7") << 4;
        QTest::newRow("-1 then 3") << QByteArray("-1") << 3;
    }
    void emptyStartThenMenuChoice() {
        Shell shell;
        QFETCH(QByteArray, stored);
        QFETCH(int, choice);
        QVERIFY(writeStore("[Marquetrix]\nLastMod=" + stored + "\n"));
        {
            auto form = shell.start();
            QCOMPARE(form->activeSection(), nullptr);
            form->close();
        }
        QCOMPARE(storedLastMod(), QStringLiteral("0"));

        QVERIFY(writeStore("[Marquetrix]\nLastMod=" + stored + "\n"));
        auto form = shell.start();
        QTest::mouseClick(menuButton(*form, choice), Qt::LeftButton);
        QCOMPARE(activeName(*form), QString::fromLatin1(SectionNames[choice]));
        QCOMPARE(caption(*form), QString::fromUtf8(Captions[choice]));
        QVERIFY(menuButton(*form, choice)->isLatched());
        QCOMPARE(button(*form, QStringLiteral("XPButton3"))->isVisible(), choice != 4);
        form->close();
        QCOMPARE(storedLastMod(), QString::number(choice));
    }

    void telephoneHidesPrintButton_data() {
        QTest::addColumn<int>("next");
        for (int i = 0; i < 4; ++i)
            QTest::newRow(SectionNames[i]) << i;
    }
    void telephoneHidesPrintButton() {
        Shell shell;
        QFETCH(int, next);
        QVERIFY(writeStore("[Marquetrix]\nLastMod=4\n"));
        auto form = shell.start();
        XPButton* print = button(*form, QStringLiteral("XPButton3"));
        QVERIFY(!print->isVisible());
        QTest::mouseClick(menuButton(*form, next), Qt::LeftButton);
        QCOMPARE(activeName(*form), QString::fromLatin1(SectionNames[next]));
        QVERIFY(print->isVisible());
        QCOMPARE(print->isEnabled(), printsOnLoad(next));
    }

    void choosingShownSectionKeepsIt() {
        Shell shell;
        auto form = shell.start();
        QPointer<SectionWindow> shown = form->activeSection();
        shown->setProperty("typedByUser", true);
        QTest::mouseClick(menuButton(*form, 0), Qt::LeftButton);
        QCOMPARE(form->activeSection(), shown.data());
        QVERIFY(shown->property("typedByUser").toBool());
        QVERIFY(menuButton(*form, 0)->isLatched());
    }

    void sectionLeftAndReopenedIsLoadedAnew() {
        Shell shell;
        auto form = shell.start();
        QPointer<SectionWindow> first = form->activeSection();
        first->setProperty("typedByUser", true);
        QTest::mouseClick(menuButton(*form, 2), Qt::LeftButton);
        QVERIFY(first.isNull()); // destroyed with its controls
        QCOMPARE(contentPane(*form)->findChildren<SectionWindow*>().size(), 1);
        QTest::mouseClick(menuButton(*form, 0), Qt::LeftButton);
        QCOMPARE(activeName(*form), QStringLiteral("FormE"));
        QVERIFY(!form->activeSection()->property("typedByUser").isValid());
        QCOMPARE(contentPane(*form)->findChildren<SectionWindow*>().size(), 1);
    }

    void closingRemembersSectionForNextStart() {
        Shell shell;
        // An older spelling of the key is replaced, not kept beside the new one.
        QVERIFY(writeStore("[Marquetrix]\nlastmod=1\n"));
        {
            auto form = shell.start();
            QCOMPARE(activeName(*form), QStringLiteral("FormEAN"));
            QTest::mouseClick(menuButton(*form, 3), Qt::LeftButton);
            QPointer<SectionWindow> shown = form->activeSection();
            form->close();
            QVERIFY(shown.isNull());
        }
        QCOMPARE(storedKeys(), QStringList{QStringLiteral("LastMod")});
        QCOMPARE(storedLastMod(), QStringLiteral("3"));
        auto form = shell.start();
        QCOMPARE(activeName(*form), QStringLiteral("FormPIC"));
        QVERIFY(menuButton(*form, 3)->isLatched());
    }

    // A number that names no section stops the switch half-way: the old section is gone,
    // nothing else changes, and the pointer is normal again.
    void numberNamingNoSection_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
        QTest::newRow("32767") << 32767;
    }
    void numberNamingNoSection() {
        Shell shell;
        QFETCH(int, index);
        auto form = shell.start();
        QTest::mouseClick(menuButton(*form, 1), Qt::LeftButton);
        form->showSection(short(index));
        QCOMPARE(form->activeSection(), nullptr);
        QCOMPARE(form->currentSection(), short(index));
        QCOMPARE(form->lastShownSection(), short(1));
        QCOMPARE(caption(*form), QStringLiteral("Штрих-коды"));
        QVERIFY(!button(*form, QStringLiteral("XPButton3"))->isEnabled());
        for (int i = 0; i < 5; ++i)
            QVERIFY(!menuButton(*form, i)->isLatched());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        form->close();
        QCOMPARE(storedLastMod(), QStringLiteral("1"));
    }

    void hourglassCoversTheLoadOnly() {
        Shell shell;
        auto form = shell.start();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::mouseClick(menuButton(*form, 4), Qt::LeftButton);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void sectionEnablesPrintButton() {
        Shell shell;
        auto form = shell.start();
        XPButton* print = button(*form, QStringLiteral("XPButton3"));
        QVERIFY(!print->isEnabled());
        Q_EMIT form->activeSection()->printAvailable();
        QVERIFY(print->isEnabled());
        // Every switch disables it again.
        QTest::mouseClick(menuButton(*form, 1), Qt::LeftButton);
        QVERIFY(!print->isEnabled());
    }

    // The menu stands in the order 0, 1, 3, 2, 4 from the top.
    void menuButtonsOnScreen_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("0") << 0 << 0 << "Пищевые добавки в системе \"Codex Alimentarius\"";
        QTest::newRow("1") << 1 << 1 << "Штрих-коды типов EAN-13, EAN-8 и UPC-12";
        QTest::newRow("3") << 3 << 2 << "Значки на товарах и упаковках";
        QTest::newRow("2") << 2 << 3 << "Уход за одеждой";
        QTest::newRow("4") << 4 << 4 << "Телефонные коды стран и городов";
    }
    void menuButtonsOnScreen() {
        Shell shell;
        QFETCH(int, index);
        QFETCH(int, row);
        QFETCH(QString, toolTip);
        auto form = shell.start();
        XPButton* b = menuButton(*form, index);
        QCOMPARE(b->y(), twips::toPx(405 + 465 * row));
        QCOMPARE(b->caption(), QStringLiteral("         ") + QString::fromUtf8(Captions[index]));
        QCOMPARE(b->toolTip(), toolTip);
        QCOMPARE(b->pictureAlignH(), XPButton::AlignLeft);
        QCOMPARE(b->textAlignH(), XPButton::AlignLeft);
        QCOMPARE(b->picture().size(), QSize(24, 24));
    }

    void windowIsFixedAndNamed() {
        Shell shell;
        auto form = shell.start();
        QCOMPARE(form->size(), QSize(673, 461));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(button(*form, QStringLiteral("XPButton3"))->caption(),
                 QStringLiteral("     Печать"));
        QCOMPARE(button(*form, QStringLiteral("XPButton2"))->caption(),
                 QStringLiteral("    О программе"));
        // The print logo is data of the window, never shown.
        QCOMPARE(form->printLogo().size(), QSize(260, 36));
        QVERIFY(!form->findChild<QLabel*>(QStringLiteral("Image3")));
    }

    void headerPressFocusesSection_data() {
        QTest::addColumn<QString>("header");
        QTest::newRow("Image2") << QStringLiteral("Image2");
        QTest::newRow("Label2") << QStringLiteral("Label2");
    }
    void headerPressFocusesSection() {
        Shell shell;
        QFETCH(QString, header);
        auto form = shell.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        menuButton(*form, 0)->setFocus();
        QVERIFY(!form->activeSection()->isAncestorOf(QApplication::focusWidget()));
        auto* target = form->findChild<QLabel*>(header);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == form->activeSection() || form->activeSection()->isAncestorOf(focus));
    }

    // Tab goes round the window in screen order: the top buttons, the menu from top to bottom
    // and the report link, then the section; the section's first field has the focus at start.
    void tabReachesTheButtonsInScreenOrder() {
        Shell shell;
        auto form = shell.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && !qobject_cast<XPButton*>(first));
        QVERIFY(form->activeSection()->isAncestorOf(first));
        QStringList order;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            if (w == first)
                break;
            if (!form->activeSection()->isAncestorOf(w))
                order << w->objectName();
        }
        QCOMPARE(QApplication::focusWidget(), first);
        // The report link under the menu, too.
        QCOMPARE(order, (QStringList{"XPButton2", "XPButton1(0)", "XPButton1(1)", "XPButton1(3)",
                                     "XPButton1(2)", "XPButton1(4)", "Mail(0)"}));
    }

    // A switch by mouse moves the focus from the old section's field to the new one's, not to
    // the next button in the chain.
    void mouseSwitchFocusesTheNewSectionsField() {
        Shell shell;
        auto form = shell.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(form->activeSection()->isAncestorOf(QApplication::focusWidget()));
        QTest::mouseClick(menuButton(*form, 1), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(activeName(*form), QStringLiteral("FormEAN"));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && form->activeSection()->isAncestorOf(focus));
        QVERIFY(!qobject_cast<XPButton*>(focus));
    }

    // A tab of the section chosen by mouse while a field of the other page has the focus: the
    // focus does not run along the Tab chain to a button outside the section.
    void mouseTabSwitchKeepsTheFocusOffTheButtons() {
        Shell shell;
        auto form = shell.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(form->activeSection()->isAncestorOf(QApplication::focusWidget()));
        auto* tab = form->activeSection()->findChild<XPButton*>(QStringLiteral("TabButton(1)"));
        QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(10, 5));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(!focus || form->activeSection()->isAncestorOf(focus),
                 qPrintable(focus ? focus->objectName() : QString()));
    }

    // A click on the tab already shown leaves the focus in the field that had it.
    void clickOnTheShownTabKeepsTheFocus() {
        Shell shell;
        auto form = shell.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget* field = QApplication::focusWidget();
        QVERIFY(form->activeSection()->isAncestorOf(field));
        auto* tab = form->activeSection()->findChild<XPButton*>(QStringLiteral("TabButton(0)"));
        QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Space on a menu button reached from the keyboard switches; the focus stays on it.
    void spaceOnAMenuButtonSwitches() {
        Shell shell;
        auto form = shell.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        XPButton* barcodes = menuButton(*form, 1);
        barcodes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(barcodes, Qt::Key_Space);
        QCOMPARE(activeName(*form), QStringLiteral("FormEAN"));
        QVERIFY(barcodes->hasFocus());
        QVERIFY(barcodes->isLatched());
    }

    // A click on the About button opens the About window modally; the press alone does not.
    void aboutOpensOnClick() {
        Shell shell;
        auto form = shell.start();
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        QTest::mousePress(button(*form, QStringLiteral("XPButton2")), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QTest::mouseRelease(button(*form, QStringLiteral("XPButton2")), Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("FormAbout"));
    }

    void printButtonOpensPrintDialog() {
        Shell shell;
        auto form = shell.start();
        XPButton* print = button(*form, QStringLiteral("XPButton3"));
        Q_EMIT form->activeSection()->printAvailable();
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("PrintDialog"));
    }

    void errorReport_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No opens nothing") << false;
        QTest::newRow("Yes opens the mail target") << true;
    }
    void errorReport() {
        Shell shell;
        QFETCH(bool, yes);
        auto form = shell.start();
        shell.messageAnswer = yes ? msgbox::Answer::Yes : msgbox::Answer::No;
        auto* link = form->findChild<LinkLabel*>(QStringLiteral("Mail(0)"));
        QCOMPARE(link->text(), QStringLiteral("Сообщить об ошибке"));
        QTest::mouseClick(link, Qt::LeftButton);

        const std::vector<msgbox::Request> asked = std::exchange(shell.messages, {});
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked[0].text,
                 QStringLiteral(
                     "Данная опция позволяет сообщить автору об ошибке или несоответствии в "
                     "справочниках программы.\r\nПожалуйста, опишите ошибку детально и "
                     "грамотно. Если Вы заинтересованы в оперативном исправлении ошибки, то "
                     "по возможности предоставьте автору правильные данные или ссылки на "
                     "них.\r\n\r\nСейчас будет запущена Ваша почтовая программа. Продолжить?"));
        QCOMPARE(asked[0].title, QStringLiteral("Orvel Marquetrix"));
        QCOMPARE(asked[0].icon, msgbox::Icon::Information);
        QCOMPARE(asked[0].buttons, msgbox::Buttons::YesNo);
        const QString target = "mailto:" + QString::fromUtf8(buildinfo::SupportEmail) +
                               "?subject=Ошибка в Orvel Marquetrix " + core::version();
        QCOMPARE(std::exchange(shell.opened, {}), yes ? QStringList{target} : QStringList{});
    }

    // A desktop without a mail program: the user is given the address and the subject, and a
    // button that copies the address.
    void errorReportWithoutMailProgram_data() {
        QTest::addColumn<bool>("copy");
        QTest::newRow("Ok") << false;
        QTest::newRow("copy the address") << true;
    }
    void errorReportWithoutMailProgram() {
        QFETCH(bool, copy);
        Shell shell;
        auto form = shell.start();
        shell.openSucceeds = false;
        QList<msgbox::Request> asked;
        Seam<msgbox::Answer(const msgbox::Request&)>::Override answers(
            msgbox::seam(), [&](const msgbox::Request& r) {
                asked.append(r);
                if (r.buttons == msgbox::Buttons::YesNo)
                    return msgbox::Answer::Yes;
                return copy ? msgbox::Answer::Action : msgbox::Answer::Ok;
            });
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // From the keyboard this time: Tab reaches the link, Enter presses it.
        auto* link = form->findChild<LinkLabel*>(QStringLiteral("Mail(0)"));
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);

        const QString address = QString::fromUtf8(buildinfo::SupportEmail);
        QCOMPARE(std::exchange(shell.opened, {}).size(), 1);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[1].buttons, msgbox::Buttons::OkAction);
        QCOMPARE(asked[1].actionText, QStringLiteral("Скопировать адрес"));
        QCOMPARE(asked[1].icon, msgbox::Icon::Exclamation);
        QCOMPARE(asked[1].text, "Не удалось запустить почтовую программу.\r\n\r\nНапишите, "
                                "пожалуйста, письмо на адрес " +
                                    address + "\r\nс темой «Ошибка в Orvel Marquetrix " +
                                    core::version().trimmed() + "».");
        QCOMPARE(QGuiApplication::clipboard()->text(), copy ? address : QStringLiteral("before"));
    }

    void errorReportIgnoresOtherButtons() {
        Shell shell;
        auto form = shell.start();
        auto* link = form->findChild<LinkLabel*>(QStringLiteral("Mail(0)"));
        QTest::mouseClick(link, Qt::RightButton);
        QTest::mouseClick(link, Qt::MiddleButton);
        QCOMPARE(shell.messages.size(), size_t(0));
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(shell.messages.size(), size_t(1));
        shell.messages.clear();
    }
};

QTEST_MAIN(TestShellMainWindow)
#include "test_shell_mainwindow.moc"
