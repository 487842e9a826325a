// The push button and the 3-D line on a screen of twice the pixel density: drawn at that
// density, not enlarged from the ordinary one.
#include "controls/ButtonPaint.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/Panel3d.h"
#include "controls/SvgPicture.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

const OleColor Grey = rgbValue(224, 224, 224);
const OleColor Orange = rgbValue(255, 128, 0);

// A command button of 1890 x 375 twips (126 x 25 pixels).
XPButton* commandButton(QWidget* window) {
    auto* b = new XPButton(window);
    setTwipsGeometry(b, 60, 60, 1890, 375);
    b->setFont(tahomaFont(8.25));
    b->setCaption(QStringLiteral("Расшифровать"));
    b->setBackgroundColor(Grey);
    b->setHoverColor(Orange);
    b->setDrawNoHoverThinLine(true);
    return b;
}

// The same button painted on an ordinary screen's surface.
QImage ordinarySurface(const XPButton& b) {
    QImage one(b.size(), QImage::Format_RGB32);
    one.fill(toQColor(b.backgroundColor()));
    controls::ButtonFace f;
    f.caption = b.caption();
    f.font = b.font();
    f.backColor = b.backgroundColor();
    f.hoverColor = b.hoverColor();
    f.thinLine = b.drawNoHoverThinLine();
    controls::paintButton(one, f);
    return one;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonSurfaceHasTheScreenDensity() {
        QWidget window;
        window.resize(300, 100);
        XPButton* b = commandButton(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(b->devicePixelRatioF(), 2.0);
        QCOMPARE(b->surface().devicePixelRatio(), 2.0);
        QCOMPARE(b->surface().size(), QSize(252, 50));

        // The thin frame is one button pixel: two screen pixels.
        const QImage grab = b->grab().toImage();
        QCOMPARE(grab.size(), QSize(252, 50));
        const QColor shadow = toQColor(syscolor::ButtonShadow);
        QCOMPARE(grab.pixelColor(0, 20), shadow);
        QCOMPARE(grab.pixelColor(1, 20), shadow);
        QCOMPARE(grab.pixelColor(2, 20), toQColor(Grey));

        // Drawn anew at this density, not the ordinary picture enlarged: the caption's edges
        // differ.
        const QImage enlarged =
            ordinarySurface(*b)
                .scaled(grab.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(grab.format());
        QCOMPARE(enlarged.pixelColor(0, 20), shadow);
        QVERIFY(grab != enlarged);
    }

    // The keyboard's focus mark stays dotted: every other button pixel, each two screen
    // pixels square.
    void focusMarkIsDotted() {
        QWidget window;
        window.resize(300, 100);
        XPButton* b = commandButton(&window);
        auto* other = new XPButton(&window);
        setTwipsGeometry(other, 60, 600, 1890, 375);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&window, Qt::Key_Backtab);
        QVERIFY(b->hasFocus());
        const QImage grab = b->grab().toImage();
        const QColor text(0, 0, 0);
        // Along the top of the mark, button row 2: button pixels 3 and 5 dark, 4 not.
        for (int y : {4, 5}) {
            QCOMPARE(grab.pixelColor(6, y), text);
            QCOMPARE(grab.pixelColor(7, y), text);
            QVERIFY(grab.pixelColor(8, y) != text);
            QVERIFY(grab.pixelColor(9, y) != text);
            QCOMPARE(grab.pixelColor(10, y), text);
        }
    }

    void pictureIsCopiedAtTheScreenDensity() {
        QWidget window;
        window.resize(300, 100);
        XPButton* b = commandButton(&window);
        // A 16 x 16 picture with a one-pixel checkerboard at the density of the screen.
        QImage checks(32, 32, QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                checks.setPixelColor(x, y, (x + y) % 2 ? Qt::red : Qt::blue);
        checks.setDevicePixelRatio(2);
        b->setPicture(QPixmap::fromImage(checks));
        b->setPictureAlignH(XPButton::AlignLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Placed by its size in button pixels (16 x 16, one pixel in, (375 - 240) / 2 -> 68
        // twips down), every screen pixel of it kept.
        const QImage& s = b->surface();
        const QPoint at(2, 2 * 5);
        QCOMPARE(s.pixelColor(at), QColor(Qt::blue));
        QCOMPARE(s.pixelColor(at + QPoint(1, 0)), QColor(Qt::red));
        QCOMPARE(s.pixelColor(at + QPoint(31, 31)), QColor(Qt::blue));
        QCOMPARE(s.pixelColor(at + QPoint(32, 0)), toQColor(Grey));
    }

    void svgImageHasTheScreenDensity() {
        QWidget window;
        window.resize(300, 100);
        // A header bar of 7125 x 345 twips: 475 x 23 button pixels.
        QLabel* bar =
            placeSvgImage(&window, QStringLiteral("Image2"), headerBarArtwork(), 0, 0, 7125, 345);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPixmap picture = bar->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(950, 46));
        // Its one-pixel rule at the foot stays two screen pixels, not a smear.
        const QImage shown = bar->grab().toImage();
        QCOMPARE(shown.size(), QSize(950, 46));
        QCOMPARE(shown.pixelColor(100, 45), shown.pixelColor(100, 44));
        QVERIFY(shown.pixelColor(100, 43) != shown.pixelColor(100, 44));
    }

    void panelLinesAreOneButtonPixelThick() {
        QWidget window;
        auto* panel = new Panel3d(&window);
        setTwipsGeometry(panel, 0, 0, 5160, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage img = panel->grab().toImage();
        QCOMPARE(img.size(), QSize(688, 4));
        const QColor dark = toQColor(syscolor::ButtonShadow);
        const QColor light = toQColor(syscolor::Highlight3D);
        for (int y : {0, 1})
            QCOMPARE(img.pixelColor(100, y), dark);
        for (int y : {2, 3})
            QCOMPARE(img.pixelColor(100, y), light);
    }
};

int main(int argc, char* argv[]) {
    // Everything here runs on a screen of twice the ordinary density.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_controls_hidpi.moc"
