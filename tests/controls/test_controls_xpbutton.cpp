#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/XPButton.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const OleColor Grey = rgbValue(224, 224, 224);
const OleColor Orange = rgbValue(255, 128, 0);
const QColor GreyC(224, 224, 224);
const QColor OrangeC(255, 128, 0);
const QColor HoverFace(240, 201, 162);
const QColor PressedFace(252, 188, 124);

QPixmap filled(int w, int h, const QColor& c) {
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// A tab button of 2370 x 375 twips (158 x 25 pixels) in a shown window, with every event it
// raises written down in order.
struct Fixture {
    QWidget window;
    XPButton* b;
    QStringList events;

    explicit Fixture(bool show = true) {
        window.setObjectName("FormTest");
        window.resize(400, 120);
        b = new XPButton(&window);
        b->setObjectName("TabButton(0)");
        setTwipsGeometry(b, 60, 60, 2370, 375);
        b->setBackgroundColor(Grey);
        b->setHoverColor(Orange);
        b->setTextColor(rgbValue(0, 0, 0));
        const auto mouse = [this](const char* name) {
            return [this, name](int button, int shift, float x, float y) {
                events << QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(QLatin1String(name))
                              .arg(button)
                              .arg(shift)
                              .arg(double(x))
                              .arg(double(y));
            };
        };
        QObject::connect(b, &XPButton::mouseDown, b, mouse("mouseDown"));
        QObject::connect(b, &XPButton::mouseMove, b, mouse("mouseMove"));
        QObject::connect(b, &XPButton::mouseUp, b, mouse("mouseUp"));
        QObject::connect(b, &XPButton::mouseEnter, b, [this] { events << "mouseEnter"; });
        QObject::connect(b, &XPButton::mouseLeave, b, [this] { events << "mouseLeave"; });
        QObject::connect(b, &XPButton::clicked, b, [this] { events << "clicked"; });
        QObject::connect(b, &XPButton::doubleClicked, b, [this] { events << "doubleClicked"; });
        if (show)
            window.show();
    }

    // Event names only, without their arguments.
    QStringList names() const {
        QStringList out;
        for (const QString& e : events)
            out << e.section(' ', 0, 0);
        return out;
    }

    void move(QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, pos, b->mapToGlobal(pos), Qt::NoButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    }
    void hover() { move({20, 10}); }
    void leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(b, &e);
    }
    QColor at(int x, int y) const { return b->surface().pixelColor(x, y); }
    QColor interior() const { return at(5, 3); }
    // All four sides of the outer ring agree, or an invalid colour.
    QColor ring() const {
        const QImage& s = b->surface();
        const QColor c = at(0, 0);
        for (QPoint p :
             {QPoint(80, 0), QPoint(157, 12), QPoint(80, 24), QPoint(0, 12), QPoint(157, 24)})
            if (s.pixelColor(p) != c)
                return QColor();
        return c;
    }
};

// The bounding box of pixels inside the ring that differ from the face.
QRect inkBox(const QImage& s, const QColor& face) {
    QRect box;
    for (int y = 1; y < s.height() - 1; ++y)
        for (int x = 1; x < s.width() - 1; ++x)
            if (s.pixelColor(x, y) != face)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool hasColour(const QImage& s, const QColor& c) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixelColor(x, y) == c)
                return true;
    return false;
}

} // namespace

class TestXPButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looks_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("thinLine");
        QTest::addColumn<QColor>("interior");
        QTest::addColumn<QColor>("ring");
        const QColor shadow = toQColor(syscolor::ButtonShadow);
        QTest::newRow("normal") << "normal" << false << GreyC << GreyC;
        QTest::newRow("normal, thin line") << "normal" << true << GreyC << shadow;
        QTest::newRow("hover") << "hover" << false << HoverFace << OrangeC;
        QTest::newRow("hover, thin line") << "hover" << true << HoverFace << OrangeC;
        QTest::newRow("latched pressed") << "latched" << true << PressedFace << OrangeC;
        QTest::newRow("held down") << "held" << false << PressedFace << OrangeC;
        QTest::newRow("held down over latched hover")
            << "latched+held" << false << PressedFace << OrangeC;
        QTest::newRow("latched under the pointer")
            << "latched+hover" << true << HoverFace << OrangeC;
        QTest::newRow("disabled, thin line") << "disabled" << true << GreyC << shadow;
        // A fresh surface starts in the face colour and the disabled look leaves the ring.
        QTest::newRow("disabled, fresh") << "disabled" << false << GreyC << GreyC;
    }
    void looks() {
        QFETCH(QString, state);
        QFETCH(bool, thinLine);
        QFETCH(QColor, interior);
        QFETCH(QColor, ring);
        Fixture f(false);
        f.b->setDrawNoHoverThinLine(thinLine);
        f.b->setLatched(state.startsWith("latched"));
        f.b->setEnabled(state != "disabled");
        f.window.show();
        if (state.contains("hover"))
            f.hover();
        if (state.contains("held")) {
            f.hover();
            QTest::mousePress(f.b, Qt::LeftButton, {}, {20, 10});
        }
        QCOMPARE(f.interior(), interior);
        QCOMPARE(f.ring(), ring);
    }

    void disabledKeepsTheRingOfTheLookBefore() {
        Fixture f;
        f.hover();
        QCOMPARE(f.ring(), OrangeC);
        f.b->setEnabled(false);
        QCOMPARE(f.interior(), GreyC);
        QCOMPARE(f.ring(), OrangeC);
    }

    void enteringRaisesMoveThenEnterAndRepaintsOnce() {
        Fixture f;
        const int before = f.b->refreshCount();
        f.move({30, 12});
        QCOMPARE(f.events, (QStringList{"mouseMove 0 0 450 180", "mouseEnter"}));
        QCOMPARE(f.b->refreshCount(), before + 1);
        QVERIFY(f.b->isHovered());
        QCOMPARE(f.interior(), HoverFace);

        f.events.clear();
        f.move({31, 12});
        QCOMPARE(f.names(), QStringList{"mouseMove"});
        QCOMPARE(f.b->refreshCount(), before + 1);

        f.events.clear();
        f.leave();
        QCOMPARE(f.names(), QStringList{"mouseLeave"});
        QCOMPARE(f.b->refreshCount(), before + 2);
        QCOMPARE(f.interior(), GreyC);
        QVERIFY(!f.b->isHovered());

        // A second leave has nothing to report.
        f.events.clear();
        f.leave();
        QVERIFY(f.events.isEmpty());
    }

    void movesWithAButtonHeldNeverChangeHover() {
        Fixture f;
        f.move({30, 12}, Qt::RightButton);
        QCOMPARE(f.events, QStringList{"mouseMove 2 0 450 180"});
        QVERIFY(!f.b->isHovered());
        QCOMPARE(f.interior(), GreyC);
    }

    void mouseEnterHandlerChangingCaptionPaintsOnce() {
        Fixture f;
        QObject::connect(f.b, &XPButton::mouseEnter, f.b, [&f] {
            QVERIFY(f.b->noRefresh());
            f.b->setCaption("Новый");
            f.b->setTextAlignH(XPButton::AlignLeft);
        });
        const int before = f.b->refreshCount();
        f.hover();
        QCOMPARE(f.b->refreshCount(), before + 1);
        QVERIFY(!f.b->noRefresh());
        QCOMPARE(f.b->caption(), QStringLiteral("Новый"));
        // The one repaint shows the new caption in the hover look.
        QVERIFY(inkBox(f.b->surface(), HoverFace).isValid());
    }

    void latchedButtonShowsHoverUnderPointerAndPressedAway() {
        Fixture f;
        f.b->setLatched(true);
        QCOMPARE(f.interior(), PressedFace);
        f.hover();
        QCOMPARE(f.interior(), HoverFace);
        f.leave();
        QCOMPARE(f.interior(), PressedFace);
        QCOMPARE(f.ring(), OrangeC);
    }

    void heldButtonStaysPressedAwayFromThePointer() {
        Fixture f;
        f.hover();
        QTest::mousePress(f.b, Qt::LeftButton, {}, {20, 10});
        f.move({-40, 60}, Qt::LeftButton);
        QCOMPARE(f.interior(), PressedFace);
        QVERIFY(f.b->isHovered());
    }

    void mouseSequences_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("noDown");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("click") << QStringList{"press", "release"} << false
                               << QStringList{"mouseDown", "mouseUp", "clicked"};
        QTest::newRow("press, drag off, release")
            << QStringList{"press", "drag off", "release off"} << false
            << QStringList{"mouseDown", "mouseMove", "mouseUp", "clicked"};
        QTest::newRow("NoDown") << QStringList{"press", "release"} << true
                                << QStringList{"mouseDown", "mouseUp"};
        QTest::newRow("right click")
            << QStringList{"right press", "right release"} << false << QStringList{};
        QTest::newRow("middle click")
            << QStringList{"middle press", "middle release"} << false << QStringList{};
        QTest::newRow("right double click")
            << QStringList{"right double"} << false << QStringList{};
        QTest::newRow("double click")
            << QStringList{"press", "release", "double", "release"} << false
            << QStringList{"mouseDown", "mouseUp", "clicked", "doubleClicked", "mouseUp"};
        QTest::newRow("release without press")
            << QStringList{"release"} << false << QStringList{"mouseUp"};
    }
    void mouseSequences() {
        QFETCH(QStringList, actions);
        QFETCH(bool, noDown);
        QFETCH(QStringList, expected);
        Fixture f;
        f.b->setNoDown(noDown);
        f.hover();
        f.events.clear();
        const QPoint in(20, 10), off(-50, 70);
        for (const QString& a : actions) {
            if (a == "press")
                QTest::mousePress(f.b, Qt::LeftButton, {}, in);
            else if (a == "release")
                QTest::mouseRelease(f.b, Qt::LeftButton, {}, in);
            else if (a == "release off")
                QTest::mouseRelease(f.b, Qt::LeftButton, {}, off);
            else if (a == "drag off")
                f.move(off, Qt::LeftButton);
            else if (a == "right press")
                QTest::mousePress(f.b, Qt::RightButton, {}, in);
            else if (a == "right release")
                QTest::mouseRelease(f.b, Qt::RightButton, {}, in);
            else if (a == "middle press")
                QTest::mousePress(f.b, Qt::MiddleButton, {}, in);
            else if (a == "middle release")
                QTest::mouseRelease(f.b, Qt::MiddleButton, {}, in);
            else if (a == "double")
                QTest::mouseDClick(f.b, Qt::LeftButton, {}, in);
            else if (a == "right double")
                QTest::mouseDClick(f.b, Qt::RightButton, {}, in);
        }
        QCOMPARE(f.names(), expected);
    }

    void mouseArgumentsAreInTwips() {
        Fixture f;
        QTest::mousePress(f.b, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, {10, 5});
        QTest::mouseRelease(f.b, Qt::LeftButton, Qt::AltModifier, {-3, 40});
        QCOMPARE(f.events, (QStringList{"mouseDown 1 3 150 75", "mouseUp 1 4 -45 600", "clicked"}));
    }

    void noDownNeverShowsThePressedLook() {
        Fixture f;
        f.b->setNoDown(true);
        f.hover();
        QTest::mousePress(f.b, Qt::LeftButton, {}, {20, 10});
        QVERIFY(!f.b->isDown());
        QCOMPARE(f.interior(), HoverFace);
    }

    void disablingWhileHeldDropsThePress() {
        Fixture f;
        QTest::mousePress(f.b, Qt::LeftButton, {}, {20, 10});
        QCOMPARE(f.interior(), PressedFace);
        f.b->setEnabled(false);
        f.b->setEnabled(true);
        QVERIFY(!f.b->isDown());
        QCOMPARE(f.interior(), GreyC);
    }

    void pressWhoseReleaseWentToAModalWindowIsNotHeld_data() {
        QTest::addColumn<bool>("releasedElsewhere");
        QTest::newRow("released in the other window") << true;
        QTest::newRow("still held") << false;
    }
    void pressWhoseReleaseWentToAModalWindowIsNotHeld() {
        QFETCH(bool, releasedElsewhere);
        Fixture f;
        QWidget other;
        other.resize(100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QObject::connect(f.b, &XPButton::mouseDown, f.b, [&] {
            // What a modal dialog opened here sees: the release lands in its window.
            if (releasedElsewhere)
                QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, {50, 50});
        });
        QWindow* w = f.window.windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, f.b->mapTo(&f.window, QPoint(20, 10)));
        QCOMPARE(f.b->isDown(), !releasedElsewhere);
        if (!releasedElsewhere)
            QTest::mouseRelease(w, Qt::LeftButton, {}, f.b->mapTo(&f.window, QPoint(20, 10)));
    }

    void accessKeys_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("noDown");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Со&хранить") << QStringList{"Со&хранить"} << "х" << true << false << 1;
        QTest::newRow("kept after a caption without one")
            << QStringList{"Со&хранить", "Сохранить"} << "х" << true << false << 1;
        QTest::newRow("replaced by a new one")
            << QStringList{"&Ok", "&Cancel"} << "o" << true << false << 0;
        QTest::newRow("the new one works")
            << QStringList{"&Ok", "&Cancel"} << "c" << true << false << 1;
        QTest::newRow("A&&B") << QStringList{"A&&B"} << "b" << true << false << 0;
        QTest::newRow("trailing &") << QStringList{"Print&"} << "t" << true << false << 0;
        QTest::newRow("NoDown still clicks") << QStringList{"&Ok"} << "o" << true << true << 1;
        QTest::newRow("disabled") << QStringList{"&Ok"} << "o" << false << false << 0;
        QTest::newRow("other key") << QStringList{"&Ok"} << "k" << true << false << 0;
    }
    void accessKeys() {
        QFETCH(QStringList, captions);
        QFETCH(QString, key);
        QFETCH(bool, enabled);
        QFETCH(bool, noDown);
        QFETCH(int, clicks);
        Fixture f;
        for (const QString& c : captions)
            f.b->setCaption(c);
        f.b->setNoDown(noDown);
        f.b->setEnabled(enabled);
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::sendKeyEvent(QTest::Click, &f.window, Qt::Key(key.at(0).toUpper().unicode()), key,
                            Qt::AltModifier);
        QCOMPARE(f.names().count("clicked"), clicks);
        QCOMPARE(f.names().count("mouseDown"), 0);
    }

    void reenabledButtonTakesInputAgain() {
        Fixture f;
        f.b->setCaption("&Ok");
        f.b->setEnabled(false);
        QTest::mouseClick(f.b, Qt::LeftButton, {}, {20, 10});
        QVERIFY(f.events.isEmpty());
        f.b->setEnabled(true);
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(&f.window, Qt::Key_O, Qt::AltModifier);
        QTest::mouseClick(f.b, Qt::LeftButton, {}, {20, 10});
        QCOMPARE(f.names(), (QStringList{"clicked", "mouseDown", "mouseUp", "clicked"}));
    }

    void nothingPaintsBeforeTheButtonIsShown() {
        Fixture f(false);
        QVERIFY(f.b->noRefresh());
        f.b->setCaption("Печать");
        f.b->setLatched(true);
        f.b->update();
        QCOMPARE(f.b->refreshCount(), 0);
        f.window.show();
        QVERIFY(!f.b->noRefresh());
        QCOMPARE(f.b->refreshCount(), 1);
        QCOMPARE(f.interior(), PressedFace);
    }

    void noRefreshBatchesPropertyChanges() {
        Fixture f;
        const int before = f.b->refreshCount();
        const QImage shown = f.b->surface();
        f.b->setNoRefresh(true);
        f.b->setCaption("Сохранить");
        f.b->setLatched(true);
        f.b->setDrawNoHoverThinLine(true);
        f.b->setHoverColor(rgbValue(0, 0, 255));
        f.b->update();
        f.b->setNoRefresh(false);
        QCOMPARE(f.b->refreshCount(), before);
        QCOMPARE(f.b->surface(), shown);
        // update() paints the batch, once, when the window paints.
        f.b->update();
        QTRY_COMPARE(f.b->refreshCount(), before + 1);
        QCOMPARE(f.ring(), QColor(0, 0, 255));
    }

    void everySetterRepaintsOnce() {
        Fixture f;
        int count = f.b->refreshCount();
        const auto step = [&] {
            return f.b->refreshCount() - std::exchange(count, f.b->refreshCount());
        };
        f.b->setCaption("x");
        QCOMPARE(step(), 1);
        // Qt's own setters (enabled, font) repaint when the value changes; the button's own
        // setters repaint whatever they are given.
        f.b->setEnabled(true);
        QCOMPARE(step(), 0);
        f.b->setEnabled(false);
        QCOMPARE(step(), 1);
        f.b->setPictureAlignV(XPButton::AlignBottom);
        QCOMPARE(step(), 1);
        f.b->setNoDown(true);
        QCOMPARE(step(), 1);
        f.b->setFont(QFont("Tahoma", 12));
        QCOMPARE(step(), 1);
        f.b->setFont(QFont("Tahoma", 12));
        QCOMPARE(step(), 0);
        f.b->setNoDown(true);
        QCOMPARE(step(), 1);
        f.b->setNoRefresh(false);
        QCOMPARE(step(), 0);
    }

    void backgroundColourClearsTheSurface() {
        Fixture f;
        f.hover();
        f.b->setNoRefresh(true);
        f.b->setBackgroundColor(rgbValue(255, 255, 255));
        QCOMPARE(f.b->backgroundColor(), rgbValue(255, 255, 255));
        QCOMPARE(f.ring(), QColor(Qt::white));
        QCOMPARE(f.interior(), QColor(Qt::white));
    }

    void resizeKeepsTheDrawingAndFillsTheNewArea() {
        Fixture f;
        f.b->setDrawNoHoverThinLine(true);
        f.b->setNoRefresh(true);
        f.b->resize(170, 30);
        QCOMPARE(f.b->surface().size(), QSize(170, 30));
        QCOMPARE(f.at(157, 10), toQColor(syscolor::ButtonShadow));
        QCOMPARE(f.at(165, 10), GreyC);
        QCOMPARE(f.at(10, 27), GreyC);
        f.b->setNoRefresh(false);
        f.b->resize(160, 26);
        QCOMPARE(f.at(159, 10), toQColor(syscolor::ButtonShadow));
    }

    void picturePlaces_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("alignH");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QColor>("face");
        // 16 x 16 on a 25-pixel-high button: 67.5 -> 68 twips, 4.53 -> 5 pixels down.
        QTest::newRow("left, normal") << "normal" << 1 << QPoint(1, 5) << GreyC;
        QTest::newRow("left, hover") << "hover" << 1 << QPoint(1, 5) << HoverFace;
        QTest::newRow("left, pressed: one down and right")
            << "pressed" << 1 << QPoint(2, 6) << PressedFace;
        QTest::newRow("centred") << "normal" << 0 << QPoint(71, 5) << GreyC;
        QTest::newRow("right") << "normal" << 2 << QPoint(140, 5) << GreyC;
        QTest::newRow("disabled, over the caption") << "disabled" << 0 << QPoint(71, 5) << GreyC;
    }
    void picturePlaces() {
        QFETCH(QString, state);
        QFETCH(int, alignH);
        QFETCH(QPoint, topLeft);
        QFETCH(QColor, face);
        Fixture f;
        f.b->setCaption("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
        f.b->setPicture(filled(16, 16, Qt::red));
        f.b->setPictureAlignH(XPButton::AlignH(alignH));
        if (state == "hover")
            f.hover();
        if (state == "pressed")
            f.b->setLatched(true);
        if (state == "disabled")
            f.b->setEnabled(false);
        const QRect pic(topLeft, QSize(16, 16));
        QCOMPARE(f.at(pic.left(), pic.top()), QColor(Qt::red));
        QCOMPARE(f.at(pic.right(), pic.bottom()), QColor(Qt::red));
        QCOMPARE(f.at(pic.left(), pic.bottom() + 1), face);
        QCOMPARE(f.at(pic.right(), pic.top() - 1), face);
    }

    void hoverPictureIsPlacedByTheNormalPicture() {
        Fixture f;
        f.b->setPicture(filled(16, 16, Qt::red));
        f.b->setPictureHover(filled(20, 20, Qt::blue));
        f.b->setPictureAlignH(XPButton::AlignLeft);
        f.hover();
        QCOMPARE(f.at(1, 5), QColor(Qt::blue));
        QCOMPARE(f.at(20, 23), QColor(Qt::blue));
        QCOMPARE(f.at(21, 23), HoverFace);
        QCOMPARE(f.at(20, 24), OrangeC); // the ring is painted over it
        QCOMPARE(f.at(1, 4), HoverFace);
        f.leave();
        QCOMPARE(f.at(1, 5), QColor(Qt::red));
        QCOMPARE(f.at(20, 20), GreyC);
    }

    void onlyAHoverPictureStartsAtTheCentre() {
        Fixture f;
        f.b->setPictureHover(filled(16, 16, Qt::blue));
        QVERIFY(!hasColour(f.b->surface(), Qt::blue));
        f.hover();
        // 1185, 188 twips: 79, 12.5 -> 13 pixels.
        QCOMPARE(f.at(79, 13), QColor(Qt::blue));
        QCOMPARE(f.at(78, 13), HoverFace);
        QCOMPARE(f.at(79, 12), HoverFace);
        QCOMPARE(f.at(94, 23), QColor(Qt::blue));
    }

    void pictureAlignedOutOfRangeSitsAtTheLeftEdge() {
        Fixture f;
        f.b->setPicture(filled(16, 16, Qt::red));
        f.b->setPictureAlignH(XPButton::AlignH(5));
        f.b->setPictureAlignV(XPButton::AlignV(5));
        // Its first column and row lie under the ring, painted after it.
        QCOMPARE(f.at(0, 0), GreyC);
        QCOMPARE(f.at(1, 1), QColor(Qt::red));
        QCOMPARE(f.at(15, 15), QColor(Qt::red));
        QCOMPARE(f.at(16, 16), GreyC);
    }

    void transparentPartsOfAPictureShowTheFace() {
        Fixture f;
        QPixmap half(16, 16);
        half.fill(Qt::transparent);
        {
            QPainter p(&half);
            p.fillRect(0, 0, 8, 16, Qt::red);
        }
        f.b->setPicture(half);
        f.b->setPictureAlignH(XPButton::AlignLeft);
        QCOMPARE(f.at(12, 10), GreyC);
        f.hover();
        QCOMPARE(f.at(12, 10), HoverFace);
        QCOMPARE(f.at(4, 10), QColor(Qt::red));
        f.leave();
        f.b->setLatched(true);
        QCOMPARE(f.at(13, 11), PressedFace);
        QCOMPARE(f.at(5, 11), QColor(Qt::red));
    }

    void pressedCaptionMovesOnePixelRightAndDown() {
        Fixture f;
        f.b->setCaption("Сохранить");
        const QRect normal = inkBox(f.b->surface(), GreyC);
        QVERIFY(normal.isValid());
        f.b->setLatched(true);
        QCOMPARE(inkBox(f.b->surface(), PressedFace), normal.translated(1, 1));
    }

    void captionAlignment_data() {
        QTest::addColumn<int>("alignH");
        QTest::addColumn<int>("alignV");
        QTest::newRow("left, top") << 1 << 1;
        QTest::newRow("right, bottom") << 2 << 2;
        QTest::newRow("5 is left") << 5 << 0;
        QTest::newRow("centre") << 0 << 0;
    }
    void captionAlignment() {
        QFETCH(int, alignH);
        QFETCH(int, alignV);
        Fixture f;
        f.b->setCaption("Ok");
        f.b->setTextAlignH(XPButton::AlignH(alignH));
        f.b->setTextAlignV(XPButton::AlignV(alignV));
        const QRect ink = inkBox(f.b->surface(), GreyC);
        QVERIFY(ink.isValid());
        const int left = ink.left() - 1, right = 155 - ink.right();
        const int top = ink.top(), bottom = 22 - ink.bottom();
        if (alignH == 2)
            QVERIFY2(right < 4 && left > 100, qPrintable(QString::number(left)));
        else if (alignH == 0)
            QVERIFY(qAbs(left - right) <= 2);
        else
            QVERIFY2(left < 4 && right > 100, qPrintable(QString::number(left)));
        if (alignV == 2)
            QVERIFY(bottom < top);
        else if (alignV == 1)
            QVERIFY(top < bottom);
    }

    void captionIsClippedToItsBox() {
        Fixture f;
        f.b->setFont(QFont(f.b->font().family(), 14));
        f.b->setCaption("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        const QRect ink = inkBox(f.b->surface(), GreyC);
        QVERIFY(ink.isValid());
        QCOMPARE(ink.left(), 1);
        QCOMPARE(ink.right(), 155);
        QVERIFY(ink.bottom() <= 22);
        QCOMPARE(f.ring(), GreyC);
    }

    void accessKeyMarksAreNotDrawn() {
        const auto inkOf = [](const QString& caption) {
            Fixture f;
            f.b->setCaption(caption);
            return inkBox(f.b->surface(), GreyC);
        };
        // The "&" of an access key takes no room; "&&" draws one "&".
        QCOMPARE(inkOf("&Ok").width(), inkOf("Ok").width());
        QVERIFY(inkOf("A&&B").width() > inkOf("A&B").width());
        QCOMPARE(inkOf("Ok&").width(), inkOf("Ok").width());
    }

    void disabledCaptionIsEngraved() {
        Fixture f;
        f.b->setBackgroundColor(rgbValue(0, 0, 128));
        f.b->setCaption("Сохранить");
        f.b->setEnabled(false);
        const QImage& s = f.b->surface();
        QVERIFY(hasColour(s, toQColor(syscolor::ButtonShadow)));
        QVERIFY(hasColour(s, toQColor(syscolor::Highlight3D)));
        QVERIFY(!hasColour(s, Qt::black));
    }

    void copyOfMakesAHiddenTwin() {
        Fixture f;
        f.b->setCaption("Со&хранить");
        f.b->setCaption("Сохранить");
        f.b->setFont(QFont("Tahoma", 10));
        f.b->setPicture(filled(16, 16, Qt::red));
        f.b->setPictureHover(filled(16, 16, Qt::green));
        f.b->setPicturePressed(filled(16, 16, Qt::blue));
        f.b->setDrawNoHoverThinLine(true);
        f.b->setNoDown(true);
        f.b->setLatched(true);
        f.b->setTextAlignH(XPButton::AlignLeft);
        f.b->setTextAlignV(XPButton::AlignBottom);
        f.b->setPictureAlignH(XPButton::AlignRight);
        f.b->setPictureAlignV(XPButton::AlignTop);
        f.b->setTextColor(rgbValue(1, 2, 3));
        f.b->setToolTip("подсказка");
        f.hover();

        std::unique_ptr<XPButton> c(XPButton::copyOf(*f.b, &f.window));
        QCOMPARE(c->parentWidget(), &f.window);
        QVERIFY(c->isHidden());
        QCOMPARE(c->geometry(), f.b->geometry());
        QCOMPARE(c->font(), f.b->font());
        QCOMPARE(c->caption(), f.b->caption());
        QCOMPARE(c->accessKey(), std::optional<QChar>(QChar(u'х')));
        QCOMPARE(c->backgroundColor(), Grey);
        QCOMPARE(c->hoverColor(), Orange);
        QCOMPARE(c->textColor(), rgbValue(1, 2, 3));
        QCOMPARE(c->picture().toImage(), f.b->picture().toImage());
        QCOMPARE(c->pictureHover().toImage(), f.b->pictureHover().toImage());
        QCOMPARE(c->picturePressed().toImage(), f.b->picturePressed().toImage());
        QVERIFY(c->drawNoHoverThinLine() && c->noDown() && c->isLatched());
        QCOMPARE(c->textAlignH(), XPButton::AlignLeft);
        QCOMPARE(c->textAlignV(), XPButton::AlignBottom);
        QCOMPARE(c->pictureAlignH(), XPButton::AlignRight);
        QCOMPARE(c->pictureAlignV(), XPButton::AlignTop);
        QCOMPARE(c->toolTip(), QStringLiteral("подсказка"));
        QVERIFY(c->noRefresh());
        QVERIFY(!c->isHovered());

        c->show();
        c->move(c->x(), 70);
        QCOMPARE(c->surface().pixelColor(5, 3), PressedFace);
        QCOMPARE(c->surface().pixelColor(141, 2), QColor(Qt::blue)); // pressed picture
    }

    void copyOfADisabledButtonIsDisabled() {
        Fixture f;
        f.b->setEnabled(false);
        std::unique_ptr<XPButton> c(XPButton::copyOf(*f.b, &f.window));
        QVERIFY(!c->isEnabled());
    }

    void accessibleNameIsTheCaptionAsShown_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accelerator");
        QTest::newRow("access key") << "Со&хранить"
                                    << "Сохранить"
                                    << "Alt+Х";
        QTest::newRow("&& is one &") << "A&&B"
                                     << "A&B"
                                     << "";
        QTest::newRow("last &") << "Печать&"
                                << "Печать"
                                << "";
        QTest::newRow("menu blanks") << "         Штрих-коды"
                                     << "Штрих-коды"
                                     << "";
        QTest::newRow("&& then key") << "&&A &B"
                                     << "&A B"
                                     << "Alt+B";
    }
    void accessibleNameIsTheCaptionAsShown() {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, accelerator);
        Fixture f;
        f.b->setCaption(caption);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.b);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Accelerator), accelerator);
    }

    void accessiblePressClicksOnce() {
        Fixture f;
        f.b->setCaption("&Ok");
        QAccessibleActionInterface* action =
            QAccessible::queryAccessibleInterface(f.b)->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{"Alt+O"});
        action->doAction(QAccessibleActionInterface::pressAction());
        // The call returns first; the click follows on the next turn of the event loop.
        QVERIFY(f.events.isEmpty());
        // A click at the centre: windows that act on mouseDown work too.
        QTRY_COMPARE(f.events, (QStringList{"mouseDown 1 0 1185 187.5", "mouseUp 1 0 1185 187.5",
                                            "clicked"}));
        QCoreApplication::processEvents();
        QCOMPARE(f.events.size(), 3);
        f.events.clear();
        f.b->setEnabled(false);
        QVERIFY(!action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QVERIFY(f.events.isEmpty());
    }

    void accessiblePressReturnsBeforeAModalWindowCloses() {
        Fixture f;
        bool dialogRan = false;
        QObject::connect(f.b, &XPButton::clicked, f.b, [&] {
            QDialog dialog(&f.window);
            QTimer::singleShot(0, &dialog, &QDialog::reject);
            dialog.exec();
            dialogRan = true;
        });
        QAccessible::queryAccessibleInterface(f.b)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(!dialogRan);
        QTRY_VERIFY(dialogRan);
    }

    // Checkable and checked while latched, for the buttons that mark the current choice.
    // (The change is announced too; Qt drops announcements while no tool listens, so a
    // headless test cannot see them.)
    void accessibleCheckedStateFollowsACheckableButton() {
        Fixture f;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.b);
        QVERIFY(!a->state().checkable);
        f.b->setLatched(true);
        QVERIFY(!a->state().checked);
        f.b->setLatched(false);

        f.b->setCheckable(true);
        QVERIFY(a->state().checkable);
        QVERIFY(!a->state().checked);
        f.b->setLatched(true);
        QVERIFY(a->state().checked);
        QVERIFY(a->state().pressed);
        f.b->setLatched(false);
        QVERIFY(!a->state().checked);
    }

    void accessiblePressedStateFollowsTheLatch() {
        Fixture f;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.b);
        QVERIFY(!a->state().pressed);
        f.b->setLatched(true);
        QVERIFY(a->state().pressed);
        f.b->setLatched(false);
        QVERIFY(!a->state().pressed);
    }

    void spacePressesLikeALeftClick_data() {
        QTest::addColumn<bool>("noDown");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("click") << false << QStringList{"mouseDown", "mouseUp", "clicked"};
        QTest::newRow("NoDown") << true << QStringList{"mouseDown", "mouseUp"};
    }
    void spacePressesLikeALeftClick() {
        QFETCH(bool, noDown);
        QFETCH(QStringList, expected);
        Fixture f;
        f.b->setNoDown(noDown);
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.b->setFocus(Qt::TabFocusReason);
        QTest::keyPress(f.b, Qt::Key_Space);
        QCOMPARE(f.names(), expected.mid(0, 1));
        QCOMPARE(f.interior(), noDown ? GreyC : PressedFace);
        QTest::keyRelease(f.b, Qt::Key_Space);
        QCOMPARE(f.names(), expected);
        QCOMPARE(f.interior(), GreyC);
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("noDown");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Return") << int(Qt::Key_Return) << false
                                << QStringList{"mouseDown", "mouseUp", "clicked"};
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << false << QStringList{"mouseDown", "mouseUp", "clicked"};
        QTest::newRow("NoDown") << int(Qt::Key_Return) << true
                                << QStringList{"mouseDown", "mouseUp"};
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(bool, noDown);
        QFETCH(QStringList, expected);
        Fixture f;
        f.b->setNoDown(noDown);
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.b, Qt::Key(key));
        QCOMPARE(f.names(), expected);
        // Shift+Enter and a disabled button do nothing.
        f.events.clear();
        QTest::keyClick(f.b, Qt::Key(key), Qt::ShiftModifier);
        f.b->setEnabled(false);
        QTest::keyClick(f.b, Qt::Key(key));
        QVERIFY(f.events.isEmpty());
    }

    void focusMarkShowsForTheKeyboardOnly() {
        Fixture f;
        auto* other = new XPButton(&f.window);
        setTwipsGeometry(other, 60, 600, 2370, 375);
        other->show();
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        const QColor text(0, 0, 0);
        // Given by the program (as on a mouse press elsewhere): no mark.
        f.b->setFocus(Qt::OtherFocusReason);
        QVERIFY(f.b->hasFocus());
        QCOMPARE(f.at(3, 2), GreyC);
        // Reached with Tab: a dotted frame inside the ring, in the caption colour.
        other->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&f.window, Qt::Key_Backtab);
        QVERIFY(f.b->hasFocus());
        QCOMPARE(f.at(3, 2), text);
        QCOMPARE(f.at(4, 2), GreyC);
        QCOMPARE(f.at(5, 2), text);
        QCOMPARE(f.at(2, 3), text);
        int right = 0;
        for (int y = 3; y < 22; ++y)
            right += f.at(155, y) == text ? 1 : 0;
        QCOMPARE(right, 9); // every other pixel
        QCOMPARE(f.ring(), GreyC);
        // Gone with the focus.
        QTest::keyClick(&f.window, Qt::Key_Tab);
        QVERIFY(other->hasFocus());
        QCOMPARE(f.at(3, 2), GreyC);
    }
};

QTEST_MAIN(TestXPButton)
#include "test_controls_xpbutton.moc"
