// What a screen reader hears when the current section or page moves. Run on a virtual
// display with the accessibility bus up (tests/support/with-accessibility-bus): without a
// listening bridge Qt sends no accessibility event at all.
#include "controls/XPButton.h"
#include "shell/MainWindow.h"
#include "support/GuiTest.h"

#include <QAccessible>
#include <QtTest>

namespace {

// The state changes sent while the test listens, with the state each control has when its
// change is sent, as "checked changed, now checked".
struct Announcements {
    static inline QList<std::pair<QString, QString>> heard;
    QAccessible::UpdateHandler previous;

    Announcements() : previous(QAccessible::installUpdateHandler(&listen)) { heard.clear(); }
    ~Announcements() { QAccessible::installUpdateHandler(previous); }

    static void listen(QAccessibleEvent* event) {
        if (event->type() != QAccessible::StateChanged || !event->object())
            return;
        const auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
        QAccessibleInterface* a = event->accessibleInterface();
        heard.append({event->object()->objectName(),
                      QStringLiteral("checked %1, now %2")
                          .arg(change->changedStates().checked ? u"changed" : u"unchanged",
                               a && a->state().checked ? u"checked" : u"unchecked")});
    }

    // The last change heard of the named control; empty when none was.
    QString last(const QString& name) const {
        for (auto it = heard.crbegin(); it != heard.crend(); ++it)
            if (it->first == name)
                return it->second;
        return {};
    }
};

} // namespace

class TestShellAnnounce : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The bridge comes up once it has found the accessibility bus.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "no screen-reader bridge: run through "
                                  "tests/support/with-accessibility-bus",
                                  10000);
    }

    // The control now current and the one before each say that their checked state changed,
    // and to what.
    void stateChangeIsAnnounced_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("section") << 0 << "XPButton1(0)"
                                 << "XPButton1(3)";
        QTest::newRow("page") << 1 << "TabButton(0)"
                              << "TabButton(1)";
    }
    void stateChangeIsAnnounced() {
        QFETCH(int, section);
        QFETCH(QString, before);
        QFETCH(QString, after);
        GuiTest test;
        MainWindow& form = test.open<MainWindow>();
        form.showSection(short(section));
        Announcements listening;
        gui::click(gui::child<XPButton>(&form, after));
        QCOMPARE(listening.last(after), QStringLiteral("checked changed, now checked"));
        QCOMPARE(listening.last(before), QStringLiteral("checked changed, now unchecked"));
    }
};

QTEST_MAIN(TestShellAnnounce)
#include "test_shell_announce.moc"
