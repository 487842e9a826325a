// Pages of a tab strip made when first shown: not before, once, and shown with their page.
#include "controls/TabStrip.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>

class TestControlsTabStrip : public QObject {
    Q_OBJECT

    struct Window {
        std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
        TabStrip* tabs = new TabStrip(widget.get(), 0, 4000);
        Window() {
            widget->resize(400, 300);
            for (int i = 0; i < 3; ++i)
                tabs->addTab(QStringLiteral("Tab %1").arg(i), {60 + 1200 * i, 60, 1100, 375},
                             {60, 600, 3000, 2000});
        }
        QLabel* label(const char* name) const {
            return widget->findChild<QLabel*>(QString::fromLatin1(name));
        }
        void click(int index) const {
            QTest::mouseClick(tabs->button(index), Qt::LeftButton, {}, QPoint(5, 5));
        }
    };

    static std::function<void(QWidget*)> builder(int* calls, const char* name) {
        return [calls, name](QWidget* page) {
            ++*calls;
            auto* label = new QLabel(QString::fromLatin1(name), page);
            label->setObjectName(QString::fromLatin1(name));
        };
    }

private Q_SLOTS:
    void pageIsMadeWhenFirstShown() {
        Window w;
        int calls = 0;
        w.tabs->setPageBuilder(1, builder(&calls, "made"));
        w.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget.get()));
        QCOMPARE(calls, 0);
        QVERIFY(!w.label("made"));

        w.click(1);
        QCOMPARE(calls, 1);
        QVERIFY(w.label("made"));
        QVERIFY(w.label("made")->isVisible());
        QCOMPARE(w.tabs->current(), 1);

        // Shown again, it is not made again.
        w.click(0);
        QVERIFY(!w.label("made")->isVisible());
        w.click(1);
        QCOMPARE(calls, 1);
        QVERIFY(w.label("made")->isVisible());
    }

    void currentPageIsMadeAtOnce() {
        Window w;
        int calls = 0;
        w.tabs->setPageBuilder(0, builder(&calls, "first"));
        QCOMPARE(calls, 1);
        w.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget.get()));
        QVERIFY(w.label("first")->isVisible());
    }

    void switchFromCodeMakesThePage() {
        Window w;
        int calls = 0;
        w.tabs->setPageBuilder(2, builder(&calls, "third"));
        w.tabs->setCurrent(2);
        QCOMPARE(calls, 1);
        QVERIFY(!w.label("third")->isHidden());
    }

    // A page of the window's own is named, placed and shown like the strip's own, and stands
    // above its button as they do.
    void ownPageTakesThePlaceOfOne() {
        Window w;
        auto* own = new QLabel(QStringLiteral("own"), w.widget.get());
        QCOMPARE(w.tabs->addTab(QStringLiteral("Tab 3"), {60, 60, 1100, 375}, own,
                                {120, 600, 3000, 2000}),
                 own);
        QCOMPARE(own->objectName(), QStringLiteral("Picture1(3)"));
        QCOMPARE(own->geometry(), twips::rect(120, 600, 3000, 2000));
        QCOMPARE(w.tabs->page(3), own);
        const QObjectList stack = w.widget->children();
        QVERIFY(stack.indexOf(w.tabs->button(3)) < stack.indexOf(own));
        w.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget.get()));
        QVERIFY(own->isHidden());
        w.click(3);
        QVERIFY(own->isVisible());
        QVERIFY(w.tabs->page(0)->isHidden());
        QVERIFY(w.tabs->button(3)->isLatched());
    }
};

QTEST_MAIN(TestControlsTabStrip)
#include "test_controls_tabstrip.moc"
