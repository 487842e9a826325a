// The one intake of pictures from outside, on a page of its own: what a drag, a drop, Ctrl+V,
// Escape and the context menus do on each kind of control, the frame, the busy pointer and the
// page's message. The reader is a stand-in that answers with what it was given, so that these
// tests see the intake alone; the section windows' tests read real pictures.
#include "pictures/PictureDropTarget.h"
#include "pictures/Protocol.h"
#include "pictures/ReaderJob.h"
#include "support/GuiTest.h"
#include "support/PictureInput.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcIntakeTest, "marquetrix.test.intake")

namespace {

const QString OpenEntry = QStringLiteral("Открыть картинку…");
const QString DialogTitle = QStringLiteral("Открыть картинку");
const QString NothingFound = QStringLiteral("На картинке ничего не найдено.");

// A picture box that draws its own outline while a picture is dragged over, as the barcode
// picture does.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool dropHighlighted READ dropHighlighted WRITE setDropHighlighted)
public:
    using QWidget::QWidget;
    bool dropHighlighted() const { return m_highlighted; }
    void setDropHighlighted(bool on) { m_highlighted = on; }

private:
    bool m_highlighted = false;
};

// A window around a page that takes pictures: on the page a line field, a multi-line field, a
// button, a list, a read-only field and a picture box; beside it a list of the window's own. The
// intake watches the whole window, as the section windows have it, and hands every answer to
// `answers`.
class IntakeWindow : public QWidget {
public:
    explicit IntakeWindow(bool boxDrawsFrame) {
        resize(640, 400);
        page = new QWidget(this);
        page->setObjectName(QStringLiteral("page"));
        page->setGeometry(0, 40, 640, 360);
        line = place<QLineEdit>(QStringLiteral("line"), {10, 10, 200, 24});
        text = place<QPlainTextEdit>(QStringLiteral("text"), {10, 50, 300, 120});
        button = place<QPushButton>(QStringLiteral("button"), {10, 190, 100, 30});
        list = place<QComboBox>(QStringLiteral("list"), {120, 190, 100, 24});
        list->addItems({QStringLiteral("первый"), QStringLiteral("второй")});
        shown = place<QPlainTextEdit>(QStringLiteral("readonly"), {230, 190, 90, 60});
        shown->setReadOnly(true);
        box = place<PictureBox>(QStringLiteral("box"), {330, 10, 200, 120});
        outside = new QComboBox(this);
        outside->setObjectName(QStringLiteral("outside"));
        outside->setGeometry(10, 5, 120, 24);
        outside->addItems({QStringLiteral("один"), QStringLiteral("два")});

        intake = new pictures::PictureDropTarget(
            page, pictures::BarcodeRequest, {OpenEntry, DialogTitle, NothingFound}, lcIntakeTest(),
            [this](const pictures::Answer& answer) {
                const std::optional<pictures::CodeWords> code = pictures::CodeOf(answer);
                answers << (code ? code->text : QStringLiteral("-"));
                return code.has_value() && takes;
            });
        intake->watch(this);
        intake->setFrame(boxDrawsFrame ? static_cast<QWidget*>(box) : text);
        intake->addPictureMenu(box);
    }

    template <class W> W* place(const QString& name, const QRect& at) {
        auto* w = new W(page);
        w->setObjectName(name);
        w->setGeometry(at);
        return w;
    }

    QWidget* page;
    QLineEdit* line;
    QPlainTextEdit* text;
    QPushButton* button;
    QComboBox* list;
    QPlainTextEdit* shown; // as a field waiting for a reading is
    PictureBox* box;
    QComboBox* outside;
    pictures::PictureDropTarget* intake;
    // What the reader answered, one entry a reading: the code's text, "-" for no code.
    QStringList answers;
    // Whether the page takes a code when there is one.
    bool takes = true;
};

QByteArray pngBytes() {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QImage smallPicture() {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    return picture;
}

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    if (executable)
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
}

} // namespace

class TestPicturesIntake : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void drop_data();
    void drop();
    void frameWhileDragged_data();
    void frameWhileDragged();
    void paste_data();
    void paste();
    void escapeStopsTheReading_data();
    void escapeStopsTheReading();
    void busyPointerWhileReading();
    void fieldMenuOpensAPicture_data();
    void fieldMenuOpensAPicture();
    void fieldMenuEntryWaitsForTheReading();
    void pictureMenuPastesOrOpens_data();
    void pictureMenuPastesOrOpens();
    void nothingFound_data();
    void nothingFound();
    void hiddenPageTakesNothing();

private:
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // The stand-in reader: answers with the request and the file's name or the bytes' count,
    // after `delay` seconds; `none` answers "none no-code", `fail` ends without an answer.
    void useReader(const QByteArray& how, int delay = 0);
    QWidget* control(IntakeWindow& w, const QString& name) const;

    QTemporaryDir m_dir;
};

void TestPicturesIntake::initTestCase() {
    QVERIFY(m_dir.isValid());
    writeFile(file("photo.png"), pngBytes());
    writeFile(file("notes.txt"), "4601234567893\n");
    writeFile(file("drawing.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
    QVERIFY(QDir(m_dir.path()).mkpath("folder.png"));
}

void TestPicturesIntake::init() {
    useReader("code");
    QApplication::clipboard()->clear();
}

void TestPicturesIntake::cleanup() {
    QApplication::clipboard()->clear();
}

void TestPicturesIntake::cleanupTestCase() {
    pictures::SetReaderProgram(QString());
}

void TestPicturesIntake::useReader(const QByteArray& how, int delay) {
    QByteArray answer;
    if (how == "code")
        answer = "if [ \"$2\" = - ]; then n=$(wc -c); echo \"code $1 bytes:$n\"; "
                 "else echo \"code $1 file:${2##*/}\"; fi\n";
    else if (how == "none")
        answer = "echo 'none no-code'\n";
    else if (how == "too large")
        answer = "echo 'none too-large'\n";
    else if (how == "time limit")
        answer = "echo 'none time-limit'\n";
    else if (how == "crash")
        answer = "kill -SEGV $$\n";
    else
        answer = "exit 3\n";
    // A sleep left behind by a stopped reader holds none of the test's output open.
    const QByteArray wait =
        delay > 0 ? "sleep " + QByteArray::number(delay) + " </dev/null >/dev/null 2>&1\n" : "";
    const QString script = file("reader-" + how + QString::number(delay) + ".sh");
    writeFile(script, "#!/bin/sh\n" + wait + answer, true);
    pictures::SetReaderProgram(script);
}

QWidget* TestPicturesIntake::control(IntakeWindow& w, const QString& name) const {
    if (name == u"viewport")
        return w.text->viewport();
    return gui::child(&w, name);
}

void TestPicturesIntake::drop_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("read");      // what the reader was given; empty: no reading
    QTest::addColumn<QString>("fieldText"); // what the text field under the drop holds after it
    QTest::newRow("picture file on the page") << "box"
                                              << "file"
                                              << "file:photo.png"
                                              << "";
    QTest::newRow("picture file on a line field") << "line"
                                                  << "file"
                                                  << "file:photo.png"
                                                  << "";
    QTest::newRow("picture file on a multi-line field") << "viewport"
                                                        << "file"
                                                        << "file:photo.png"
                                                        << "";
    QTest::newRow("picture bytes on a line field") << "line"
                                                   << "bytes"
                                                   << "bytes"
                                                   << "";
    QTest::newRow("picture from a viewer on a button") << "button"
                                                       << "image"
                                                       << "bytes"
                                                       << "";
    QTest::newRow("picture beside the page") << "outside"
                                             << "bytes"
                                             << "bytes"
                                             << "";
    QTest::newRow("picture with text on a line field") << "line"
                                                       << "bytes and text"
                                                       << ""
                                                       << "4601234567893";
    QTest::newRow("picture with text on a multi-line field") << "viewport"
                                                             << "bytes and text"
                                                             << ""
                                                             << "4601234567893";
    QTest::newRow("picture with text on the page") << "box"
                                                   << "bytes and text"
                                                   << "bytes"
                                                   << "";
    QTest::newRow("text on a line field") << "line"
                                          << "text"
                                          << ""
                                          << "4601234567893";
    QTest::newRow("text on the page") << "box"
                                      << "text"
                                      << ""
                                      << "";
    QTest::newRow("text file") << "box"
                               << "text file"
                               << ""
                               << "";
    QTest::newRow("folder") << "box"
                            << "folder"
                            << ""
                            << "";
    QTest::newRow("web link") << "box"
                              << "web link"
                              << ""
                              << "";
    QTest::newRow("vector picture") << "box"
                                    << "vector"
                                    << ""
                                    << "";
}

void TestPicturesIntake::drop() {
    QFETCH(QString, over);
    QFETCH(QString, data);
    QFETCH(QString, read);
    QFETCH(QString, fieldText);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    QMimeData mime;
    if (data == u"file") {
        mime.setUrls({QUrl::fromLocalFile(file("photo.png"))});
        mime.setText(file("photo.png"));
    } else if (data == u"bytes") {
        mime.setData("image/png", pngBytes());
        mime.setHtml("<img src=\"https://shop.example/photo.png\">");
    } else if (data == u"image") {
        mime.setImageData(smallPicture());
    } else if (data == u"bytes and text") {
        mime.setData("image/png", pngBytes());
        mime.setText("4601234567893");
    } else if (data == u"text") {
        mime.setText("4601234567893");
    } else if (data == u"text file") {
        mime.setUrls({QUrl::fromLocalFile(file("notes.txt"))});
    } else if (data == u"folder") {
        mime.setUrls({QUrl::fromLocalFile(file("folder.png"))});
    } else if (data == u"web link") {
        mime.setUrls({QUrl("https://shop.example/photo.png")});
    } else {
        mime.setUrls({QUrl::fromLocalFile(file("drawing.svg"))});
    }
    const bool accepted = pictureinput::dragAndDrop(control(w, over), &mime);
    QVERIFY(!w.box->dropHighlighted());
    if (!read.isEmpty()) {
        QVERIFY(accepted);
        QVERIFY(w.intake->isReading());
        QVERIFY(QTest::qWaitFor([&] { return !w.intake->isReading(); }, 20'000));
        QCOMPARE(w.answers.size(), 1);
        QVERIFY2(w.answers[0].startsWith(read), qPrintable(w.answers[0]));
    } else {
        // Refused at the cursor, or taken by the field as text.
        QCOMPARE(accepted, !fieldText.isEmpty());
        QVERIFY(!w.intake->isReading());
        QTest::qWait(50);
        QCOMPARE(w.answers, QStringList());
    }
    const QString inField = over == u"line"       ? w.line->text()
                            : over == u"viewport" ? w.text->toPlainText()
                                                  : QString();
    QCOMPARE(inField, fieldText);
    QCOMPARE(t.messages.size(), size_t(0));
}

void TestPicturesIntake::frameWhileDragged_data() {
    QTest::addColumn<bool>("ownFrame");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("picture");
    QTest::newRow("own frame, picture") << true << "button" << true;
    QTest::newRow("own frame, picture on the line field") << true << "line" << true;
    QTest::newRow("own frame, text") << true << "button" << false;
    QTest::newRow("laid-over frame, picture") << false << "button" << true;
    QTest::newRow("laid-over frame, text") << false << "button" << false;
}

void TestPicturesIntake::frameWhileDragged() {
    QFETCH(bool, ownFrame);
    QFETCH(QString, over);
    QFETCH(bool, picture);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(ownFrame);
    const auto lit = [&] {
        if (ownFrame)
            return w.box->dropHighlighted();
        auto* outline = w.text->findChild<QWidget*>(QStringLiteral("DropOutline"));
        return outline && outline->isVisible() && outline->geometry() == w.text->rect();
    };
    const QImage before = w.text->grab().toImage();
    QMimeData mime;
    if (picture)
        mime.setData("image/png", pngBytes());
    else
        mime.setText("4601234567893");
    QWidget* target = control(w, over);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QCOMPARE(lit(), picture);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QCOMPARE(lit(), picture);
    if (!ownFrame)
        QCOMPARE(w.text->grab().toImage() != before, picture);
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    QVERIFY(!lit());
    QCOMPARE(w.text->grab().toImage(), before);
}

void TestPicturesIntake::paste_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("read");      // what the reader was given; empty: no reading
    QTest::addColumn<QString>("pasted");    // what the focused field holds after it
    QTest::addColumn<bool>("nothingFound"); // the page's message at once
    QTest::newRow("picture in a line field") << "line"
                                             << "image"
                                             << "bytes"
                                             << "" << false;
    QTest::newRow("picture in a multi-line field") << "text"
                                                   << "image"
                                                   << "bytes"
                                                   << "" << false;
    QTest::newRow("picture file in a line field") << "line"
                                                  << "file"
                                                  << "file:photo.png"
                                                  << "" << false;
    QTest::newRow("picture on a button") << "button"
                                         << "image"
                                         << "bytes"
                                         << "" << false;
    QTest::newRow("picture on a list") << "list"
                                       << "image"
                                       << "bytes"
                                       << "" << false;
    QTest::newRow("picture on a list beside the page") << "outside"
                                                       << "image"
                                                       << "bytes"
                                                       << "" << false;
    QTest::newRow("text in a line field") << "line"
                                          << "text"
                                          << ""
                                          << "4601234567893" << false;
    QTest::newRow("text in a multi-line field") << "text"
                                                << "text"
                                                << ""
                                                << "4601234567893" << false;
    QTest::newRow("text and picture in a line field") << "line"
                                                      << "text and image"
                                                      << ""
                                                      << "4601234567893" << false;
    // The read-only field passes the key on to the page, which leaves it to the field.
    QTest::newRow("text in a read-only field") << "readonly"
                                               << "text"
                                               << ""
                                               << "" << false;
    QTest::newRow("text on a button") << "button"
                                      << "text"
                                      << ""
                                      << "" << true;
    QTest::newRow("nothing on a list") << "list"
                                       << ""
                                       << ""
                                       << "" << true;
}

void TestPicturesIntake::paste() {
    QFETCH(QString, focus);
    QFETCH(QString, clipboard);
    QFETCH(QString, read);
    QFETCH(QString, pasted);
    QFETCH(bool, nothingFound);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    if (clipboard == u"image") {
        QApplication::clipboard()->setImage(smallPicture());
    } else if (clipboard == u"file") {
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(file("photo.png"))});
        mime->setText(file("photo.png"));
        QApplication::clipboard()->setMimeData(mime);
    } else if (clipboard == u"text") {
        QApplication::clipboard()->setText("4601234567893");
    } else if (clipboard == u"text and image") {
        auto* mime = new QMimeData;
        mime->setData("image/png", pngBytes());
        mime->setText("4601234567893");
        QApplication::clipboard()->setMimeData(mime);
    }
    QWidget* target = control(w, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    if (!read.isEmpty()) {
        QVERIFY(QTest::qWaitFor([&] { return !w.intake->isReading(); }, 20'000));
        QCOMPARE(w.answers.size(), 1);
        QVERIFY2(w.answers[0].startsWith(read), qPrintable(w.answers[0]));
    } else {
        QVERIFY(!w.intake->isReading());
        QCOMPARE(w.answers.size(), nothingFound ? 1 : 0);
    }
    const QString inField = focus == u"line"   ? w.line->text()
                            : focus == u"text" ? w.text->toPlainText()
                                               : QString();
    QCOMPARE(inField, pasted);
    QCOMPARE(t.messages.size(), size_t(nothingFound ? 1 : 0));
    if (nothingFound)
        QCOMPARE(t.messages[0].text, NothingFound);
}

void TestPicturesIntake::escapeStopsTheReading_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("line field") << "line";
    QTest::newRow("multi-line field") << "text";
    QTest::newRow("button") << "button";
    QTest::newRow("list beside the page") << "outside";
}

void TestPicturesIntake::escapeStopsTheReading() {
    QFETCH(QString, focus);
    useReader("code", 30);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    QSignalSpy changes(w.intake, &pictures::PictureDropTarget::readingChanged);
    QApplication::clipboard()->setImage(smallPicture());
    w.button->setFocus();
    QTest::keyClick(w.button, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(w.intake->isReading());
    QWidget* target = control(w, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!w.intake->isReading());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(changes.size(), 2);
    QTest::qWait(100);
    QCOMPARE(w.answers, QStringList());
    QCOMPARE(t.messages.size(), size_t(0));
}

void TestPicturesIntake::busyPointerWhileReading() {
    useReader("code", 1);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file("photo.png"))});
    QVERIFY(pictureinput::dragAndDrop(w.box, &mime));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QVERIFY(QTest::qWaitFor([&] { return !w.intake->isReading(); }, 20'000));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(w.answers, QStringList{"file:photo.png"});
}

void TestPicturesIntake::fieldMenuOpensAPicture_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("line field") << "line";
    QTest::newRow("multi-line field") << "viewport";
}

void TestPicturesIntake::fieldMenuOpensAPicture() {
    QFETCH(QString, field);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    QList<filedialog::OpenRequest> requests;
    const QStringList entries =
        pictureinput::openFromMenu(control(w, field), file("photo.png"), &requests);
    QVERIFY(QTest::qWaitFor([&] { return !w.intake->isReading(); }, 20'000));
    // The field's own menu, with the entry last.
    std::unique_ptr<QMenu> standard(field == u"line" ? w.line->createStandardContextMenu()
                                                     : w.text->createStandardContextMenu());
    QStringList expected;
    for (QAction* a : standard->actions())
        if (!a->isSeparator())
            expected << a->text();
    QCOMPARE(entries, expected << OpenEntry);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].title, DialogTitle);
    QVERIFY2(requests[0].filter.startsWith(QStringLiteral("Картинки (")) &&
                 requests[0].filter.contains("*.png") && !requests[0].filter.contains("*.svg"),
             qPrintable(requests[0].filter));
    QCOMPARE(w.answers, QStringList{"file:photo.png"});
}

void TestPicturesIntake::fieldMenuEntryWaitsForTheReading() {
    useReader("code", 30);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    QApplication::clipboard()->setImage(smallPicture());
    w.button->setFocus();
    QTest::keyClick(w.button, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(w.intake->isReading());
    std::optional<bool> enabled;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        enabled = menu->actions().last()->isEnabled();
        QCOMPARE(menu->actions().last()->text(), OpenEntry);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.line->rect().center(),
                            w.line->mapToGlobal(w.line->rect().center()));
    QApplication::sendEvent(w.line, &event);
    QCOMPARE(enabled, std::optional<bool>(false));
    QVERIFY(w.intake->isReading());
    w.intake->cancel();
}

void TestPicturesIntake::pictureMenuPastesOrOpens_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("read");
    QTest::newRow("paste") << QStringLiteral("Вставить картинку") << "bytes";
    QTest::newRow("open") << OpenEntry << "file:photo.png";
}

void TestPicturesIntake::pictureMenuPastesOrOpens() {
    QFETCH(QString, entry);
    QFETCH(QString, read);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    QApplication::clipboard()->setImage(smallPicture());
    QList<filedialog::OpenRequest> requests;
    const QStringList entries =
        pictureinput::openFromMenu(w.box, file("photo.png"), &requests, entry);
    QVERIFY(QTest::qWaitFor([&] { return !w.intake->isReading(); }, 20'000));
    QCOMPARE(entries, (QStringList{"Вставить картинку", OpenEntry}));
    QCOMPARE(requests.size(), entry == OpenEntry ? 1 : 0);
    QCOMPARE(w.answers.size(), 1);
    QVERIFY2(w.answers[0].startsWith(read), qPrintable(w.answers[0]));
}

// What the page does not take is told with its message; a picture that could not be looked at,
// with what happened.
void TestPicturesIntake::nothingFound_data() {
    QTest::addColumn<QByteArray>("reader");
    QTest::addColumn<bool>("takes");
    QTest::addColumn<QString>("message"); // none when empty
    QTest::newRow("a code the page takes") << QByteArray("code") << true << QString();
    QTest::newRow("a code the page does not take") << QByteArray("code") << false << NothingFound;
    QTest::newRow("no code") << QByteArray("none") << true << NothingFound;
    QTest::newRow("no answer") << QByteArray("fail") << true
                               << "Программа чтения картинок не дала ответа.";
    QTest::newRow("too large")
        << QByteArray("too large") << true
        << "Картинка слишком велика: читаются картинки до 50 мегапикселей и 200 МБ.";
    QTest::newRow("the reader's time limit")
        << QByteArray("time limit") << true
        << "Чтение картинки остановлено: оно заняло больше отведённых 20 секунд.";
    QTest::newRow("a crash") << QByteArray("crash") << true
                             << "Программа чтения картинок завершилась аварийно.";
}

void TestPicturesIntake::nothingFound() {
    QFETCH(QByteArray, reader);
    QFETCH(bool, takes);
    QFETCH(QString, message);
    useReader(reader);
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    w.takes = takes;
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file("photo.png"))});
    QVERIFY(pictureinput::dragAndDrop(w.box, &mime));
    QVERIFY(QTest::qWaitFor([&] { return !w.intake->isReading(); }, 20'000));
    QCOMPARE(w.answers.size(), 1);
    QCOMPARE(t.messages.size(), size_t(message.isEmpty() ? 0 : 1));
    if (!message.isEmpty()) {
        QCOMPARE(t.messages[0].text, message);
        QCOMPARE(t.messages[0].title, QStringLiteral("Результат"));
        QCOMPARE(t.messages[0].icon, msgbox::Icon::Exclamation);
        QCOMPARE(t.messages[0].buttons, msgbox::Buttons::Ok);
    }
}

// A page not shown (another tab's) takes nothing, on it or beside it.
void TestPicturesIntake::hiddenPageTakesNothing() {
    GuiTest t;
    auto& w = t.open<IntakeWindow>(true);
    w.page->hide();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file("photo.png"))});
    QVERIFY(!pictureinput::dragAndDrop(&w, &mime));
    QApplication::clipboard()->setImage(smallPicture());
    w.outside->setFocus();
    QTest::keyClick(w.outside, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(50);
    QVERIFY(!w.intake->isReading());
    QCOMPARE(w.answers, QStringList());
    QCOMPARE(t.messages.size(), size_t(0));
    QVERIFY(!w.box->dropHighlighted());
}

QTEST_MAIN(TestPicturesIntake)
#include "test_pictures_intake.moc"
