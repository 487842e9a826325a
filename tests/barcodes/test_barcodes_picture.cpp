#include "Drawing.h"
// The decoding page reads codes from pictures: dropped, pasted, or opened from the code
// field's context menu; a picture without a code leaves the page as it was.

#include "BarcodeForm.h"
#include "CodePictures.h"
#include "PictureInput.h"
#include "barcodes/BarcodePicture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using namespace codepictures;
using namespace pictureinput;

namespace {

const QString NoCode = QStringLiteral("На картинке не найден штрих-код EAN-13, EAN-8 или UPC-12.");

QStringList results(const BarcodeForm& f) {
    QStringList texts;
    for (int k = 0; k < 4; ++k)
        texts << f.text(QStringLiteral("Label3(%1)").arg(k));
    return texts;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(f.fileName()));
    f.write(bytes);
    return f.fileName();
}

// A photo of a pack with the code on it, as a phone gives it.
QImage photoOf(const QString& type, const QString& code) {
    QImage picture = photo({1600, 1200});
    placeCode(picture, drawn(type, code, 4), {800, 600}, 700, 7);
    return picture;
}

void addCodes() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("EAN-13") << "EAN-13"
                            << "4601234567893"
                            << QStringList{"Россия (46)", "01234", "56789", "Подлинный"};
    QTest::newRow("EAN-8") << "EAN-8"
                           << "46012340" << QStringList{"Россия (46)", "012", "34", "Подлинный"};
    QTest::newRow("UPC-12") << "UPC-12"
                            << "036000291452"
                            << QStringList{"Не поддерживается", "Не поддерживается", "29145",
                                           "Подлинный"};
}

} // namespace

class TestBarcodesPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dropFillsTheResults_data();
    void dropFillsTheResults();
    void pasteFillsTheResults_data();
    void pasteFillsTheResults();
    void textPastesAsText();
    void contextMenuOpensPicture();
    void cancelledOpenChangesNothing();
    void noCodeKeepsThePage_data();
    void noCodeKeepsThePage();
    void unreadableDragIsRefused_data();
    void unreadableDragIsRefused();

private:
    QTemporaryDir m_dir;
};

void TestBarcodesPicture::dropFillsTheResults_data() {
    addCodes();
}

void TestBarcodesPicture::dropFillsTheResults() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    const QImage picture = photoOf(type, code);
    const QString file = writeFile(m_dir, type + ".jpg", encoded(picture, "JPG", 85));

    // From a file manager onto the barcode picture, from a browser onto the code field,
    // from a viewer onto the window.
    for (const QString how : {"file link", "picture bytes", "picture"}) {
        BarcodeForm f;
        auto* combo = f.child<QComboBox>("Combo1");
        QMimeData data;
        QWidget* over = f.child("Picture2");
        if (how == "file link") {
            data.setUrls({QUrl::fromLocalFile(file)});
            data.setText(file);
        } else if (how == "picture bytes") {
            data.setData("image/png", encoded(picture, "PNG"));
            data.setHtml("<img src=\"https://shop.example/code.png\">");
            over = f.child("Text1");
        } else {
            data.setImageData(picture);
            over = f.child("Label5");
        }
        QVERIFY2(dragAndDrop(over, &data), qPrintable(how));
        QVERIFY(f.waitForPicture());
        QVERIFY(f.messages.empty());
        QCOMPARE(combo->currentText(), type);
        QCOMPARE(f.child<QLineEdit>("Text1")->text(), code);
        QCOMPARE(results(f), expected);
        QCOMPARE(f.child<QLabel>("Label1")->text(),
                 QStringLiteral("Введите %1 цифр кода %2:").arg(code.size()).arg(type));
        QCOMPARE(f.child<BarcodePicture>("Picture2")->image(),
                 barcodes::RenderBarCode(drawing(type, code + u' ')));
        QVERIFY(f.printOffers > 0);
        QVERIFY(f.child<XPButton>("XPButton2")->isEnabled());
    }
}

void TestBarcodesPicture::pasteFillsTheResults_data() {
    addCodes();
}

void TestBarcodesPicture::pasteFillsTheResults() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    // Ctrl+V in the code field, in the type and mark lists and on the decode button.
    for (const char* where : {"Text1", "Combo1", "Combo2", "Command1"}) {
        BarcodeForm f;
        QGuiApplication::clipboard()->setImage(photoOf(type, code));
        QWidget* focus = f.child(where);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.waitForPicture());
        QVERIFY(f.messages.empty());
        QCOMPARE(f.child<QComboBox>("Combo1")->currentText(), type);
        QCOMPARE(f.child<QLineEdit>("Text1")->text(), code);
        QCOMPARE(results(f), expected);
    }
}

void TestBarcodesPicture::textPastesAsText() {
    BarcodeForm f;
    QGuiApplication::clipboard()->setText("4601234567893");
    auto* text1 = f.child<QLineEdit>("Text1");
    text1->setFocus();
    QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text1->text(), "4601234567893");
    QVERIFY(f.messages.empty());
    QCOMPARE(results(f), QStringList(4, QString()));
}

void TestBarcodesPicture::contextMenuOpensPicture() {
    BarcodeForm f;
    const QString file = writeFile(m_dir, "menu.png", encoded(photoOf("EAN-8", "46012340"), "PNG"));
    // The menu is the field's own with one entry more.
    QList<filedialog::OpenRequest> requests;
    auto* text1 = f.child<QLineEdit>("Text1");
    const QStringList entries = openFromMenu(text1, file, &requests);
    QVERIFY(f.waitForPicture());

    QVERIFY2(entries.size() > 5, qPrintable(entries.join(" | ")));
    QCOMPARE(entries.last(), QStringLiteral("Открыть картинку…"));
    QLineEdit plain;
    const std::unique_ptr<QMenu> standard(plain.createStandardContextMenu());
    for (QAction* a : standard->actions())
        if (!a->isSeparator())
            QVERIFY2(entries.contains(a->text()),
                     qPrintable(a->text() + " in " + entries.join("|")));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].title, QStringLiteral("Открыть картинку"));
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
        QVERIFY2(requests[0].filter.contains(pattern), qPrintable(requests[0].filter));
    QVERIFY(requests[0].filter.startsWith(QStringLiteral("Картинки (")));
    QVERIFY(f.messages.empty());
    QCOMPARE(f.child<QComboBox>("Combo1")->currentText(), "EAN-8");
    QCOMPARE(text1->text(), "46012340");
    QCOMPARE(results(f), (QStringList{"Россия (46)", "012", "34", "Подлинный"}));
}

void TestBarcodesPicture::cancelledOpenChangesNothing() {
    BarcodeForm f;
    f.decode("EAN-13", "4601234567893");
    const QStringList before = results(f);
    openFromMenu(f.edit("Text1"), QString());
    QVERIFY(f.messages.empty());
    QCOMPARE(results(f), before);
}

void TestBarcodesPicture::noCodeKeepsThePage_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray png = encoded(drawn("EAN-13", "4601234567893"), "PNG");
    QTest::newRow("photo without a code, dropped") << "drop" << encoded(photo({800, 600}), "PNG");
    QTest::newRow("wrong check digit, pasted")
        << "paste" << encoded(drawn("EAN-13", "4601234567890 "), "PNG");
    QTest::newRow("text pasted on the button") << "paste text" << QByteArray();
    QTest::newRow("text file opened") << "open" << QByteArray("4601234567893\n");
    QTest::newRow("empty file opened") << "open" << QByteArray();
    QTest::newRow("truncated picture opened") << "open" << png.left(png.size() / 2);
    QTest::newRow("truncated picture dropped") << "drop" << png.left(png.size() / 2);
    QTest::newRow("huge picture opened") << "open huge" << QByteArray();
}

void TestBarcodesPicture::noCodeKeepsThePage() {
    QFETCH(QString, how);
    QFETCH(QByteArray, bytes);
    BarcodeForm f;
    f.decode("EAN-8", "46012340", true);
    const QStringList before = results(f);
    const QImage picture = f.child<BarcodePicture>("Picture2")->image();
    QVERIFY(f.messages.empty());

    QString file = writeFile(m_dir, QTest::currentDataTag(), bytes);
    if (how == "open huge") {
        QImage huge(10000, 10000, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(file, "PNG"));
    }
    if (how == "drop") {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QVERIFY(dragAndDrop(f.child("Picture2"), &data));
    } else if (how == "paste") {
        QGuiApplication::clipboard()->setImage(QImage::fromData(bytes));
        f.child("Combo2")->setFocus();
        QTest::keyClick(f.child("Combo2"), Qt::Key_V, Qt::ControlModifier);
    } else if (how == "paste text") {
        QGuiApplication::clipboard()->setText("4601234567893");
        f.child("Command1")->setFocus();
        QTest::keyClick(f.child("Command1"), Qt::Key_V, Qt::ControlModifier);
    } else {
        openFromMenu(f.edit("Text1"), file);
    }
    QVERIFY(f.waitForPicture());

    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, NoCode);
    QCOMPARE(f.messages[0].title, QStringLiteral("Результат"));
    QCOMPARE(f.messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(f.child<QComboBox>("Combo1")->currentText(), "EAN-8");
    QCOMPARE(f.child<QComboBox>("Combo2")->currentText(), ">");
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), "46012340");
    QCOMPARE(results(f), before);
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(), picture);
}

void TestBarcodesPicture::unreadableDragIsRefused_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("text") << "text";
    QTest::newRow("folder") << "folder";
    QTest::newRow("text file") << "text file";
    QTest::newRow("web link") << "web link";
    QTest::newRow("picture on the generation page") << "generation page";
}

void TestBarcodesPicture::unreadableDragIsRefused() {
    QFETCH(QString, what);
    BarcodeForm f;
    QMimeData data;
    if (what == "text") {
        data.setText("4601234567893");
    } else if (what == "folder") {
        data.setUrls({QUrl::fromLocalFile(m_dir.path())});
    } else if (what == "text file") {
        data.setUrls({QUrl::fromLocalFile(writeFile(m_dir, "notes.txt", "4601234567893"))});
    } else if (what == "web link") {
        data.setUrls({QUrl("https://shop.example/code.png")});
    } else {
        gui::click(f.button("TabButton(1)"));
        data.setImageData(photoOf("EAN-13", "4601234567893"));
    }
    const QString over = what == "generation page" ? "Picture3" : "Picture2";
    QVERIFY(!dragAndDrop(f.child(over), &data));
    QVERIFY(f.messages.empty());
    QCOMPARE(results(f), QStringList(4, QString()));
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), QString());
}

QTEST_MAIN(TestBarcodesPicture)
#include "test_barcodes_picture.moc"
