#include "Drawing.h"
#include "SymbolModules.h"
#include "barcodes/BarPattern.h"
#include "barcodes/DrawBarCode.h"

#include <QPainter>
#include <QTest>

namespace {

bool dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < 128;
}

// Ink anywhere in the pixel rectangle.
bool inkIn(const QImage& img, int left, int top, int right, int bottom) {
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (dark(img, x, y))
                return true;
    return false;
}

} // namespace

class TestBarcodesDraw : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modulesCoverTheirPitch_data();
    void modulesCoverTheirPitch();
    void digitGroupsAndMark_data();
    void digitGroupsAndMark();
    void modulesByType();
    void clearsPreviousDrawing();
};

void TestBarcodesDraw::modulesCoverTheirPitch_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("modules");
    // The modules as ISO/IEC 15420 gives them (SymbolModules.h).
    QTest::newRow("EAN-13") << "EAN-13"
                            << "4601234567893 " << symbols::Ean13_4601234567893;
    QTest::newRow("EAN-8") << "EAN-8"
                           << "46012340>" << symbols::Ean8_46012340;
    QTest::newRow("UPC-12") << "UPC-12"
                            << "012345678905" << symbols::Upc12_012345678905;
}

void TestBarcodesDraw::modulesCoverTheirPitch() {
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QString, modules);
    const QImage img = barcodes::RenderBarCode(drawing(type, text));
    QCOMPARE(img.size(), QSize(247, 124));
    // Module i (from 1) fills pixel columns 20 + 2i and 21 + 2i, from row 6 down.
    for (int i = 1; i <= modules.size(); ++i) {
        const QChar m = modules[i - 1];
        for (int x : {20 + 2 * i, 21 + 2 * i}) {
            QCOMPARE(dark(img, x, 6), m != u'0');
            QCOMPARE(dark(img, x, 80), m != u'0');
            QVERIFY(!dark(img, x, 5));
            // Normal bars end at row 93, above the digits; guard-height bars reach row 106.
            QCOMPARE(dark(img, x, 93), m != u'0');
            QCOMPARE(dark(img, x, 95), m == u'2');
            if (m == u'2') {
                QVERIFY(dark(img, x, 106));
                QVERIFY(!dark(img, x, 107));
            }
        }
    }
    // Nothing left of the first module or right of the last, at bar height.
    QVERIFY(!inkIn(img, 0, 0, 21, 90));
    QVERIFY(!inkIn(img, 22 + 2 * int(modules.size()), 0, 246, 90));
    const int end = type == "EAN-8" ? 2340 : 3180;
    QCOMPARE(22 + 2 * int(modules.size()), end / 15);
}

void TestBarcodesDraw::digitGroupsAndMark_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("markX");
    QTest::addColumn<bool>("mark");
    QTest::newRow("EAN-13 >") << "EAN-13"
                              << "4601234567893>" << 3300 << true;
    QTest::newRow("EAN-13 space") << "EAN-13"
                                  << "4601234567893 " << 3300 << false;
    QTest::newRow("EAN-13 generated") << "EAN-13"
                                      << "2012345678903" << 3300 << false;
    QTest::newRow("EAN-8 >") << "EAN-8"
                             << "46012340>" << 2440 << true;
    QTest::newRow("EAN-8 space") << "EAN-8"
                                 << "46012340 " << 2440 << false;
    QTest::newRow("UPC-12 >") << "UPC-12"
                              << "012345678905>" << 3400 << true;
}

void TestBarcodesDraw::digitGroupsAndMark() {
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(int, markX);
    QFETCH(bool, mark);
    const QImage img = barcodes::RenderBarCode(drawing(type, text));
    // The first digit of EAN-13 and UPC-12 stands left of the symbol, in the quiet zone.
    if (type != "EAN-8")
        QVERIFY(inkIn(img, 6, 94, 20, 123));
    else
        QVERIFY(!inkIn(img, 0, 94, 20, 123));
    // Digits of the left half below the normal bars.
    QVERIFY(inkIn(img, 36, 96, 90, 123));
    QCOMPARE(inkIn(img, markX / 15, 94, 246, 123), mark);
}

// Each type draws its own encoding of its own count of digits.
void TestBarcodesDraw::modulesByType() {
    using barcodes::BarcodeType;
    QCOMPARE(barcodes::Modules(BarcodeType::Ean13, "46012345678931"), symbols::Ean13_4601234567893);
    QCOMPARE(barcodes::Modules(BarcodeType::Ean8, "460123409"), symbols::Ean8_46012340);
    QCOMPARE(barcodes::Modules(BarcodeType::Upc12, "0123456789050"), symbols::Upc12_012345678905);
    QCOMPARE(barcodes::RenderBarCode({BarcodeType::Ean13, "4601234567893", true}),
             barcodes::RenderBarCode(drawing("EAN-13", "4601234567893>")));
    QVERIFY(barcodes::RenderBarCode({BarcodeType::Ean13, "4601234567893", true}) !=
            barcodes::RenderBarCode({BarcodeType::Ean13, "4601234567893", false}));
}

void TestBarcodesDraw::clearsPreviousDrawing() {
    QImage img = barcodes::BlankPicture();
    QPainter p(&img);
    p.scale(1 / 15.0, 1 / 15.0);
    barcodes::DrawBarCode(p, drawing("EAN-13", "4601234567893>"));
    barcodes::DrawBarCode(p, drawing("EAN-8", "46012340"));
    p.end();
    QCOMPARE(img, barcodes::RenderBarCode(drawing("EAN-8", "46012340")));
}

QTEST_MAIN(TestBarcodesDraw)
#include "test_barcodes_draw.moc"
