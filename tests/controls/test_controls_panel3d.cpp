#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/Panel3d.h"

#include <QTest>

using Line = Panel3d::Line;

class TestPanel3d : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesFollowTheSize_data() {
        QTest::addColumn<QSize>("sizeTw");
        QTest::addColumn<QList<Line>>("expected");
        const OleColor dark = syscolor::ButtonShadow, light = syscolor::Highlight3D;
        // A horizontal separator: the left line has shrunk to a point.
        QTest::newRow("5160 x 30") << QSize(5160, 30)
                                   << QList<Line>{{{15, 0}, {5145, 0}, dark},
                                                  {{0, 15}, {5160, 15}, light},
                                                  {{5145, 0}, {5145, 15}, light},
                                                  {{0, 0}, {0, 0}, dark}};
        // A vertical one: the top line has shrunk to a point.
        QTest::newRow("30 x 4320") << QSize(30, 4320)
                                   << QList<Line>{{{15, 0}, {15, 0}, dark},
                                                  {{0, 4305}, {30, 4305}, light},
                                                  {{15, 0}, {15, 4305}, light},
                                                  {{0, 0}, {0, 4290}, dark}};
    }
    void linesFollowTheSize() {
        QFETCH(QSize, sizeTw);
        QFETCH(QList<Line>, expected);
        QWidget window;
        auto* panel = new Panel3d(&window);
        setTwipsGeometry(panel, 120, 120, sizeTw.width(), sizeTw.height());
        window.show();
        const auto& lines = panel->lines();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(lines[i].from, expected[i].from);
            QCOMPARE(lines[i].to, expected[i].to);
            QCOMPARE(lines[i].color, expected[i].color);
        }
    }

    void drawsASunkenLine() {
        QWidget window;
        auto* panel = new Panel3d(&window);
        setTwipsGeometry(panel, 0, 0, 5160, 30);
        window.show();
        const QImage img = panel->grab().toImage();
        const QColor dark = toQColor(syscolor::ButtonShadow);
        const QColor light = toQColor(syscolor::Highlight3D);
        QCOMPARE(img.size(), QSize(344, 2));
        QCOMPARE(img.pixelColor(1, 0), dark);
        QCOMPARE(img.pixelColor(200, 0), dark);
        QCOMPARE(img.pixelColor(343, 0), light);
        QCOMPARE(img.pixelColor(0, 1), light);
        QCOMPARE(img.pixelColor(343, 1), light);
    }
};

QTEST_MAIN(TestPanel3d)
#include "test_controls_panel3d.moc"
