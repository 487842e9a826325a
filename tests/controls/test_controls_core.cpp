#include "controls/ButtonLayout.h"

#include <QTest>

using namespace controls;

class TestControlsCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("67.5") << 67.5 << 68;
        QTest::newRow("66.5") << 66.5 << 66;
        QTest::newRow("239.5") << 239.5 << 240;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("187.4") << 187.4 << 187;
    }
    void roundsHalfToEven() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(roundHalfEven(value), expected);
    }

    void tints_data() {
        QTest::addColumn<uint>("face");
        QTest::addColumn<uint>("accent");
        QTest::addColumn<bool>("strong");
        QTest::addColumn<uint>("expected");
        // The tab buttons: light grey face, orange accent.
        QTest::newRow("tab pressed") << 0xE0E0E0u << 0x0080FFu << true << 0x7CBCFCu;
        QTest::newRow("tab hover, 239.5 -> 240") << 0xE0E0E0u << 0x0080FFu << false << 0xA2C9F0u;
        // Black face, white accent: 127.5 + 100 = 227.5 -> 228; weak 127.5 -> 128.
        QTest::newRow("black on white strong") << 0x000000u << 0xFFFFFFu << true << 0xE4E4E4u;
        QTest::newRow("black on white weak") << 0x000000u << 0xFFFFFFu << false << 0x808080u;
        QTest::newRow("white stays white") << 0xFFFFFFu << 0xFFFFFFu << true << 0xFFFFFFu;
        QTest::newRow("black weak") << 0x000000u << 0x000000u << false << 0x323232u;
        // Channels are taken apart and put back in BGR order.
        QTest::newRow("channels apart") << 0x0000FFu << 0xFF0000u << false << 0x8032B2u;
    }
    void tints() {
        QFETCH(uint, face);
        QFETCH(uint, accent);
        QFETCH(bool, strong);
        QFETCH(uint, expected);
        QCOMPARE(uint(TintRgb(face, accent, strong)), expected);
    }

    void alignFlags_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("expected");
        QTest::newRow("across 0") << 0 << true << int(Qt::AlignHCenter);
        QTest::newRow("across 1") << 1 << true << int(Qt::AlignLeft);
        QTest::newRow("across 2") << 2 << true << int(Qt::AlignRight);
        QTest::newRow("across 5") << 5 << true << int(Qt::AlignLeft);
        QTest::newRow("across -1") << -1 << true << int(Qt::AlignLeft);
        QTest::newRow("down 0") << 0 << false << int(Qt::AlignVCenter);
        QTest::newRow("down 1") << 1 << false << int(Qt::AlignTop);
        QTest::newRow("down 2") << 2 << false << int(Qt::AlignBottom);
        QTest::newRow("down 7") << 7 << false << int(Qt::AlignTop);
    }
    void alignFlags() {
        QFETCH(int, value);
        QFETCH(bool, across);
        QFETCH(int, expected);
        QCOMPARE(int(AlignFlags(value, across)), expected);
    }

    void captionBoxes() {
        // 2370 x 375 twips is 158 x 25 pixels.
        const TextBoxes boxes = CaptionBoxes(2370, 375);
        QCOMPARE(boxes.a, (PixelBox{1, 0, 156, 23}));
        QCOMPARE(boxes.b, (PixelBox{2, 1, 157, 24}));
        QCOMPARE(boxes.a.toRect(), QRect(1, 0, 155, 23));
    }

    void picturePlace_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("alignH");
        QTest::addColumn<int>("alignV");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("left, centred: 67.5 -> 68") << QSize(16, 16) << 1 << 0 << QPoint(15, 68);
        QTest::newRow("centred") << QSize(16, 16) << 0 << 0 << QPoint(1065, 68);
        QTest::newRow("right, bottom") << QSize(16, 16) << 2 << 2 << QPoint(2100, 105);
        QTest::newRow("top") << QSize(16, 16) << 0 << 1 << QPoint(1065, 15);
        QTest::newRow("out of range") << QSize(16, 16) << 5 << 9 << QPoint(0, 0);
        QTest::newRow("no picture: centre") << QSize(0, 0) << 0 << 0 << QPoint(1185, 188);
        QTest::newRow("24 x 24 centred") << QSize(24, 24) << 0 << 0 << QPoint(1005, 8);
    }
    void picturePlace() {
        QFETCH(QSize, picture);
        QFETCH(int, alignH);
        QFETCH(int, alignV);
        QFETCH(QPoint, expected);
        QCOMPARE(PicturePlace(2370, 375, picture, alignH, alignV), expected);
    }

    void accessKey_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key"); // empty: none
        QTest::newRow("Со&хранить") << QStringLiteral("Со&хранить") << QStringLiteral("х");
        QTest::newRow("first letter") << QStringLiteral("&Ok") << QStringLiteral("O");
        QTest::newRow("A&&B") << QStringLiteral("A&&B") << QString();
        QTest::newRow("trailing &") << QStringLiteral("Печать&") << QString();
        QTest::newRow("only &") << QStringLiteral("&") << QString();
        QTest::newRow("none") << QStringLiteral("Печать") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("after a double") << QStringLiteral("&&x&y") << QStringLiteral("y");
        QTest::newRow("triple") << QStringLiteral("&&&a") << QStringLiteral("a");
        QTest::newRow("double at end") << QStringLiteral("ab&&") << QString();
        QTest::newRow("first single wins") << QStringLiteral("&a&b") << QStringLiteral("a");
        QTest::newRow("blank key") << QStringLiteral("a& b") << QStringLiteral(" ");
    }
    void accessKey() {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        const auto found = ScanAccessKey(caption);
        QCOMPARE(found.has_value(), !key.isEmpty());
        if (found)
            QCOMPARE(QString(*found), key);
    }
};

QTEST_APPLESS_MAIN(TestControlsCore)
#include "test_controls_core.moc"
