#include "Drawing.h"
// The decoding page reads codes from pictures: dropped, pasted, or opened from the code
// field's context menu; a picture without a code leaves the page as it was.

#include "BarcodesFixture.h"
#include "CodePictures.h"
#include "barcodes/BarcodePicture.h"
#include "support/PictureInput.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using namespace codepictures;
using namespace pictureinput;

namespace {

const QString NoCode =
    QStringLiteral("На картинке не найден штрих-код EAN-13, EAN-8, UPC-12 или UPC-E.");

QStringList results(const BarcodesFixture& f) {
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
    void emptyPictureShowsTheHint();
    void pictureMenuPastesOrOpens_data();
    void pictureMenuPastesOrOpens();
    void pageShowsItTakesADraggedPicture_data();
    void pageShowsItTakesADraggedPicture();
    void upcEPhotoFillsTheResults_data();
    void upcEPhotoFillsTheResults();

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
        BarcodesFixture f;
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
        BarcodesFixture f;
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
    BarcodesFixture f;
    QGuiApplication::clipboard()->setText("4601234567893");
    auto* text1 = f.child<QLineEdit>("Text1");
    text1->setFocus();
    QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text1->text(), "4601234567893");
    QVERIFY(f.messages.empty());
    QCOMPARE(results(f), QStringList(4, QString()));
}

void TestBarcodesPicture::contextMenuOpensPicture() {
    BarcodesFixture f;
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
    BarcodesFixture f;
    f.decode("EAN-13", "4601234567893");
    const QStringList before = results(f);
    openFromMenu(f.edit("Text1"), QString());
    QVERIFY(f.messages.empty());
    QCOMPARE(results(f), before);
}

// A picture without a code, or one that could not be looked at, leaves the page as it was and
// says which it was.
void TestBarcodesPicture::noCodeKeepsThePage_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString notAPicture =
        QStringLiteral("Картинку не удалось прочитать: это не картинка, или файл повреждён.");
    const QByteArray png = encoded(drawn("EAN-13", "4601234567893"), "PNG");
    QTest::newRow("photo without a code, dropped")
        << "drop" << encoded(photo({800, 600}), "PNG") << NoCode;
    QTest::newRow("wrong check digit, pasted")
        << "paste" << encoded(drawn("EAN-13", "4601234567890 "), "PNG") << NoCode;
    QTest::newRow("text pasted on the button") << "paste text" << QByteArray() << NoCode;
    QTest::newRow("text file opened") << "open" << QByteArray("4601234567893\n") << notAPicture;
    QTest::newRow("empty file opened") << "open" << QByteArray() << notAPicture;
    QTest::newRow("truncated picture opened") << "open" << png.left(png.size() / 2) << notAPicture;
    QTest::newRow("truncated picture dropped") << "drop" << png.left(png.size() / 2) << notAPicture;
    QTest::newRow("huge picture opened")
        << "open huge" << QByteArray()
        << QStringLiteral(
               "Картинка слишком велика: читаются картинки до 50 мегапикселей и 200 МБ.");
}

void TestBarcodesPicture::noCodeKeepsThePage() {
    QFETCH(QString, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    BarcodesFixture f;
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
    QCOMPARE(f.messages[0].text, message);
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
    BarcodesFixture f;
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

// While the decoding picture is empty it says how a picture gets in, in the page's grey; the
// hint is gone once a code is drawn, and never part of the saved picture.
void TestBarcodesPicture::emptyPictureShowsTheHint() {
    BarcodesFixture f;
    const QString hint = QStringLiteral("Перетащите сюда фото штрих-кода или нажмите Ctrl+V");
    auto* picture = f.child<BarcodePicture>("Picture2");
    QCOMPARE(picture->emptyHint(), hint);
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name), hint);
    const QImage saved = picture->image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), saved.size());
    QVERIFY(shown != saved);
    const QColor grey = picture->palette().color(QPalette::Disabled, QPalette::WindowText);
    // Where the hint leaves anything but white.
    QRect ink;
    bool greyInk = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != saved.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
                greyInk = greyInk || QColor(shown.pixel(x, y)) == grey;
            }
    QVERIFY(!ink.isEmpty());
    // In the middle, on both sides of the centre.
    QVERIFY2(ink.left() < shown.width() / 2 && ink.right() > shown.width() / 2, "not centred");
    QVERIFY2(ink.top() < shown.height() / 2 && ink.bottom() > shown.height() / 2, "not centred");
    QVERIFY(greyInk);
    // The generation page's picture has no hint.
    QVERIFY(f.child<BarcodePicture>("Picture3")->emptyHint().isEmpty());

    f.decode("EAN-13", "4601234567893");
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name),
             QStringLiteral("Штрих-код 4601234567893"));
    QCOMPARE(picture->grab().toImage().convertToFormat(QImage::Format_RGB32),
             picture->image().convertToFormat(QImage::Format_RGB32));
}

void TestBarcodesPicture::pictureMenuPastesOrOpens_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("paste") << QStringLiteral("Вставить картинку");
    QTest::newRow("open") << QStringLiteral("Открыть картинку…");
}

void TestBarcodesPicture::pictureMenuPastesOrOpens() {
    QFETCH(QString, entry);
    BarcodesFixture f;
    const QImage photo = photoOf("EAN-8", "46012340");
    const QString file = writeFile(m_dir, "picturemenu.png", encoded(photo, "PNG"));
    QApplication::clipboard()->setImage(photo);
    QList<filedialog::OpenRequest> requests;
    const QStringList entries = openFromMenu(f.child("Picture2"), file, &requests, entry);
    QVERIFY(f.waitForPicture());
    QCOMPARE(entries, (QStringList{"Вставить картинку", "Открыть картинку…"}));
    QCOMPARE(requests.size(), entry.startsWith(u'О') ? 1 : 0);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), "46012340");
    QCOMPARE(results(f), (QStringList{"Россия (46)", "012", "34", "Подлинный"}));
    QApplication::clipboard()->clear();
}

void TestBarcodesPicture::pageShowsItTakesADraggedPicture_data() {
    QTest::addColumn<bool>("picture");
    QTest::newRow("picture") << true;
    QTest::newRow("text") << false;
}

void TestBarcodesPicture::pageShowsItTakesADraggedPicture() {
    QFETCH(bool, picture);
    BarcodesFixture f;
    auto* box = f.child<BarcodePicture>("Picture2");
    const QImage before = box->grab().toImage();
    QMimeData data;
    if (picture)
        data.setData("image/png", encoded(photoOf("EAN-8", "46012340"), "PNG"));
    else
        data.setText("4601234567893");
    const QPoint at = box->mapTo(&f.form, box->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.form, &enter);
    QCOMPARE(box->dropHighlighted(), picture);
    QCOMPARE(box->grab().toImage() != before, picture);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&f.form, &leave);
    QVERIFY(!box->dropHighlighted());
    QCOMPARE(box->grab().toImage(), before);
}

// A photo of a UPC-E, drawn by zint (an independent encoder), pasted: the type list shows
// EAN-8, the code's eight digits, and the page judges it as the UPC-E it is, even when the
// digits would pass as an EAN-8 too.
void TestBarcodesPicture::upcEPhotoFillsTheResults_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("upcA");
    QTest::newRow("04963406") << "04963406"
                              << QStringList{"Не поддерживается", "Не поддерживается", "00634",
                                             "Подлинный"}
                              << "UPC-E 04963406 = UPC-A 049000006346"
                              << "049000006346";
    // EN 797, rule 3 (a): genuine as an EAN-8 too.
    QTest::newRow("01234558") << "01234558"
                              << QStringList{"Не поддерживается", "Не поддерживается", "00005",
                                             "Подлинный"}
                              << "UPC-E 01234558 = UPC-A 012345000058"
                              << "012345000058";
}

void TestBarcodesPicture::upcEPhotoFillsTheResults() {
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    QFETCH(QString, note);
    QFETCH(QString, upcA);
    const QString zint = QStandardPaths::findExecutable(QStringLiteral("zint"));
    if (zint.isEmpty())
        QSKIP("zint is not installed: no UPC-E is drawn");
    const QString png = m_dir.filePath(code + ".png");
    QProcess run;
    run.start(zint, {"-b", "UPCE_CHK", "--scale=4", "-d", code, "-o", png});
    QVERIFY(run.waitForFinished(30000) && run.exitCode() == 0);
    QImage picture = photo({1600, 1200});
    placeCode(picture, QImage(png).convertToFormat(QImage::Format_RGB32), {800, 600}, 500, 6);

    BarcodesFixture f;
    QGuiApplication::clipboard()->setImage(picture);
    f.child("Text1")->setFocus();
    QTest::keyClick(f.child("Text1"), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.waitForPicture());
    QVERIFY(f.messages.empty());
    QCOMPARE(f.child<QComboBox>("Combo1")->currentText(), QStringLiteral("EAN-8"));
    QCOMPARE(f.child<QLineEdit>("Text1")->text(), code);
    QCOMPARE(results(f), expected);
    QCOMPARE(f.text("Label3(4)"), note);
    QCOMPARE(f.child<BarcodePicture>("Picture2")->image(),
             barcodes::RenderBarCode(drawing("UPC-12", upcA + u' ')));
}

QTEST_MAIN(TestBarcodesPicture)
#include "test_barcodes_picture.moc"
