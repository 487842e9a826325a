// The barcode picture on a screen of twice the pixel density: drawn at that density on the
// screen, while the picture that is saved keeps its 247 x 124 pixels.
#include "Drawing.h"
#include "barcodes/BarcodePicture.h"

#include <QApplication>
#include <QTest>

class TestBarcodesHiDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screenPictureHasTheScreenDensity_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::newRow("EAN-13") << "4601234567893"
                                << "EAN-13";
        QTest::newRow("UPC-12 with its small digits") << "036000291452"
                                                      << "UPC-12";
    }
    void screenPictureHasTheScreenDensity() {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QWidget window;
        auto* picture = new BarcodePicture(&window);
        picture->setGeometry(7, 41, 247, 124);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        picture->draw(drawing(type, code));

        QCOMPARE(picture->image().size(), QSize(247, 124));
        QCOMPARE(picture->image().devicePixelRatio(), 1.0);

        const QImage shown = picture->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(494, 248));
        const QImage enlarged =
            picture->image()
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(shown.format());
        // The bars fall on whole pixels at both densities; the digits are drawn anew.
        QCOMPARE(shown.pixelColor(2 * 40, 2 * 30), enlarged.pixelColor(2 * 40, 2 * 30));
        QVERIFY(shown != enlarged);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestBarcodesHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_barcodes_hidpi.moc"
