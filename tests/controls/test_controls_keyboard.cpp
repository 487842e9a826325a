// The link label and the arrow-key group from the keyboard and from assistive tools.
#include "controls/ArrowKeyGroup.h"
#include "controls/Decoration.h"
#include "controls/LinkLabel.h"
#include "controls/XPButton.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// A window with a field, a link and a field after it, shown and active.
struct LinkWindow {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    LinkLabel* link = new LinkLabel(&window);
    QLineEdit* after = new QLineEdit(&window);
    QStringList events;

    LinkWindow() {
        window.resize(300, 120);
        before->setGeometry(10, 10, 100, 24);
        link->setGeometry(10, 44, 200, 20);
        link->setText(QStringLiteral("Сообщить об ошибке"));
        after->setGeometry(10, 74, 100, 24);
        QObject::connect(link, &LinkLabel::mouseDown, [this] { events << "down"; });
        QObject::connect(link, &LinkLabel::mouseUp, [this] { events << "up"; });
        QObject::connect(link, &LinkLabel::clicked, [this] { events << "clicked"; });
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
};

} // namespace

class TestControlsKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabReachesTheLink() {
        LinkWindow w;
        w.before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.link);
        QTest::keyClick(w.link, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.after);
        // A click leaves the focus where it was.
        QTest::mouseClick(w.link, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.after);
    }

    void keysPressTheLink_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
    }
    void keysPressTheLink() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pressed);
        LinkWindow w;
        w.link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.link, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.events, pressed ? (QStringList{"down", "up", "clicked"}) : QStringList());
        w.events.clear();
        w.link->setEnabled(false);
        w.link->activate();
        QVERIFY(w.events.isEmpty());
    }

    void focusMarkShows() {
        LinkWindow w;
        w.before->setFocus(Qt::TabFocusReason);
        const QImage unfocused = w.link->grab().toImage();
        w.link->setFocus(Qt::TabFocusReason);
        const QImage focused = w.link->grab().toImage();
        QVERIFY(focused != unfocused);
        w.after->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.link->grab().toImage(), unfocused);
    }

    void assistiveToolsSeeALink() {
        LinkWindow w;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.link);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Link);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Сообщить об ошибке"));
        QVERIFY(a->state().focusable);
        QAccessibleActionInterface* action = a->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames().value(0), QAccessibleActionInterface::pressAction());
        action->doAction(QAccessibleActionInterface::pressAction());
        // Returns first, presses on the next turn of the event loop.
        QVERIFY(w.events.isEmpty());
        QTRY_COMPARE(w.events, (QStringList{"down", "up", "clicked"}));
    }

    void decorationsAreNamelessFillers() {
        QWidget window;
        auto* picture = new QLabel(&window);
        picture->setPixmap(QPixmap(8, 8));
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
        auto* bar = new QLabel(&window);
        bar->setPixmap(QPixmap(8, 8));
        markDecorative(bar);
        QVERIFY(isDecorative(bar));
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::Client);
        QVERIFY(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).isEmpty());
    }

    // A 3 x 3 grid less its last place: arrows move by place, Home and End to the ends; only
    // the last focused member is in the Tab chain.
    void arrowKeysMoveInAGrid() {
        QWidget window;
        window.resize(200, 200);
        QList<QWidget*> members;
        for (int i = 0; i < 8; ++i) {
            auto* b = new XPButton(&window);
            b->setObjectName(QString::number(i));
            b->setGeometry(10 + 40 * (i % 3), 10 + 40 * (i / 3), 36, 36);
            members << b;
        }
        ArrowKeyGroup group(members, nullptr);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(group.stop(), members[0]);
        members[0]->setFocus(Qt::TabFocusReason);
        const auto step = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            return QApplication::focusWidget()->objectName();
        };
        QCOMPARE(step(Qt::Key_Up), "0");
        QCOMPARE(step(Qt::Key_Right), "1");
        QCOMPARE(step(Qt::Key_Down), "4");
        QCOMPARE(step(Qt::Key_Down), "7");
        QCOMPARE(step(Qt::Key_Right), "7"); // the end of the last row
        QCOMPARE(step(Qt::Key_Up), "4");
        QCOMPARE(step(Qt::Key_Right), "5");
        QCOMPARE(step(Qt::Key_Down), "7"); // nothing below: the nearest in the row under it
        QCOMPARE(step(Qt::Key_Home), "0");
        QCOMPARE(step(Qt::Key_End), "7");
        QCOMPARE(step(Qt::Key_Left), "6");
        QCOMPARE(group.stop(), members[6]);
        for (QWidget* m : members)
            QCOMPARE(bool(m->focusPolicy() & Qt::TabFocus), m == members[6]);
        // A hidden member is passed over.
        members[5]->hide();
        members[3]->setFocus(Qt::TabFocusReason);
        QCOMPARE(step(Qt::Key_Right), "4");
        QCOMPARE(step(Qt::Key_Right), "4");
    }
};

QTEST_MAIN(TestControlsKeyboard)
#include "test_controls_keyboard.moc"
