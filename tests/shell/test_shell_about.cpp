// The About window: its texts, how it closes, and its two links.
#include "controls/Colors.h"
#include "controls/LinkLabel.h"
#include "controls/ShellOpen.h"
#include "controls/XPButton.h"
#include "core/BuildInfo.h"
#include "core/Version.h"
#include "shell/AboutDialog.h"

#include <QLabel>
#include <QtTest>
#include <memory>

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

std::unique_ptr<AboutDialog> openAbout() {
    auto about = std::make_unique<AboutDialog>();
    about->show();
    if (!QTest::qWaitForWindowExposed(about.get()))
        qWarning("About window not exposed");
    return about;
}

LinkLabel* mailLink(AboutDialog& about, int index) {
    return about.findChild<LinkLabel*>(QStringLiteral("Mail(%1)").arg(index));
}

QString labelText(AboutDialog& about, const char* name) {
    return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

struct Look {
    QColor color;
    bool underline;
};

Look look(const LinkLabel* link) {
    return {link->color(), link->underlined()};
}

#define COMPARE_LOOK(link, c, u)                                                                   \
    do {                                                                                           \
        QCOMPARE(look(link).color, c);                                                             \
        QCOMPARE(look(link).underline, u);                                                         \
    } while (false)

} // namespace

class TestShellAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsVersionAndAuthor() {
        auto about = openAbout();
        QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(labelText(*about, "Label2"), QStringLiteral("Версия:"));
        QCOMPARE(labelText(*about, "Label3"), core::version());
        QCOMPARE(labelText(*about, "Label5"), QString::fromUtf8(buildinfo::AuthorLine));
        QCOMPARE(labelText(*about, "Label1"), QStringLiteral("О программе \"Orvel Marquetrix\""));
        // Every letter Cyrillic: the "С" of "Сайт:" is U+0421.
        QCOMPARE(labelText(*about, "Label11"), QStringLiteral("Сайт:"));
        QCOMPARE(labelText(*about, "Label11").at(0), QChar(0x0421));
        QCOMPARE(about->size(), QSize(419, 277));
        // "Версия:" stands left of the version on the same line.
        auto* version = about->findChild<QLabel*>(QStringLiteral("Label3"));
        auto* title = about->findChild<QLabel*>(QStringLiteral("Label2"));
        QCOMPARE(version->y(), title->y());
        QVERIFY(version->x() > title->x() + title->width() - 1);
    }

    // Esc is seen by the window whichever control has the focus; Enter presses "Ok".
    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc on the window") << QStringLiteral("esc-window");
        QTest::newRow("Esc on Ok") << QStringLiteral("esc-ok");
        QTest::newRow("Ok clicked") << QStringLiteral("ok");
        QTest::newRow("Enter on the window") << QStringLiteral("enter-window");
    }
    void closes() {
        QFETCH(QString, how);
        auto about = openAbout();
        auto* ok = about->findChild<XPButton*>(QStringLiteral("Command2"));
        QVERIFY(ok);
        QCOMPARE(ok->caption(), QStringLiteral("Ok"));
        if (how == QLatin1String("esc-window"))
            QTest::keyClick(about.get(), Qt::Key_Escape);
        else if (how == QLatin1String("esc-ok"))
            QTest::keyClick(ok, Qt::Key_Escape);
        else if (how == QLatin1String("enter-window"))
            QTest::keyClick(about.get(), Qt::Key_Return);
        else
            QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!about->isVisible());
    }

    void otherKeysKeepItOpen() {
        auto about = openAbout();
        QTest::keyClick(about.get(), Qt::Key_A);
        QTest::keyClick(about.get(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(about.get(), Qt::Key_Space);
        QVERIFY(about->isVisible());
    }

    void linksHoldTheirTargets() {
        auto about = openAbout();
        const QString address = QString::fromUtf8(buildinfo::SupportEmail);
        QCOMPARE(mailLink(*about, 0)->text(), address);
        QCOMPARE(mailLink(*about, 0)->toolTip(), "mailto:" + address);
        QCOMPARE(mailLink(*about, 1)->text(), QString::fromUtf8(buildinfo::SiteHost));
        QCOMPARE(mailLink(*about, 1)->toolTip(), QString::fromUtf8(buildinfo::SiteUrl));
    }

    void linkColoursFollowThePointer() {
        auto about = openAbout();
        LinkLabel* site = mailLink(*about, 1);
        LinkLabel* mail = mailLink(*about, 0);
        COMPARE_LOOK(site, Blue, true);
        COMPARE_LOOK(mail, Blue, true);

        QTest::mouseMove(site, QPoint(5, 5));
        COMPARE_LOOK(site, Red, true);
        COMPARE_LOOK(mail, Blue, false);

        QTest::mouseMove(mail, QPoint(5, 5));
        COMPARE_LOOK(site, Blue, false);
        COMPARE_LOOK(mail, Red, true);

        QTest::mouseMove(about.get(), QPoint(200, 170)); // the window's background
        COMPARE_LOOK(site, Blue, false);
        COMPARE_LOOK(mail, Blue, false);
    }

    void pressOpensTargetInHighlight_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("Mail(0)") << 0;
        QTest::newRow("Mail(1)") << 1;
    }
    void pressOpensTargetInHighlight() {
        QFETCH(int, index);
        auto about = openAbout();
        LinkLabel* link = mailLink(*about, index);
        QStringList opened;
        QColor colourWhileOpening;
        Seam<bool(const QString&)>::Override desktop(shellopen::seam(), [&](const QString& t) {
            opened << t;
            colourWhileOpening = link->color();
            return false; // nothing could open it: nothing is said
        });
        QTest::mouseMove(link, QPoint(5, 5));
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened, QStringList{link->toolTip()});
        QCOMPARE(colourWhileOpening, toQColor(syscolor::Highlight));
        QCOMPARE(link->color(), toQColor(syscolor::Highlight));
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, 5));
        COMPARE_LOOK(link, Blue, false);
        QVERIFY(about->isVisible());
    }
};

QTEST_MAIN(TestShellAbout)
#include "test_shell_about.moc"
