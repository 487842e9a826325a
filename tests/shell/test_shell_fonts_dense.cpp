// The windows' text on a screen of twice the ordinary density: laid out as at the ordinary
// one (whole-pixel advances, so every text keeps its place) and bold still reads bold.
#include "controls/WindowFont.h"
#include "shell/AppFonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

namespace {

QImage drawn(const QFont& font, const QString& text) {
    QLabel label(text);
    label.setFont(font);
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Window, Qt::white);
    label.setPalette(pal);
    label.setAutoFillBackground(true);
    label.resize(300, 20);
    return label.grab().toImage();
}

qint64 ink(const QImage& img) {
    qint64 sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += 255 - qGray(img.pixel(x, y));
    return sum;
}

const QString Sample = QStringLiteral("Меню Пищевые добавки Примечание Печать");

} // namespace

class TestShellFontsDense : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        setUpFonts();
        if (QFontInfo(tahomaFont()).family() != QLatin1String("Tahoma"))
            QSKIP("fonts-wine's Tahoma is not installed");
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void boldReadsBold() {
        const QImage regular = drawn(tahomaFont(8.25), Sample);
        const QImage bold = drawn(tahomaFont(8.25, true), Sample);
        QCOMPARE(regular.devicePixelRatio(), 2.0);
        QVERIFY2(ink(bold) > ink(regular) * 12 / 10,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink(bold)).arg(ink(regular))));
    }

    void advancesAsAtTheOrdinaryDensity_data() {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }
    void advancesAsAtTheOrdinaryDensity() {
        QFETCH(bool, bold);
        QLabel label;
        label.setFont(tahomaFont(8.25, bold));
        const QFontMetricsF m(label.font());
        QCOMPARE(m.horizontalAdvance(QLatin1Char(' ')), 3.0);
        for (QChar c : QStringLiteral("Выбрав диапазон \"Код для внутреннего пользования\""))
            QCOMPARE(m.horizontalAdvance(c), qRound(m.horizontalAdvance(c)) * 1.0);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestShellFontsDense test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_fonts_dense.moc"
