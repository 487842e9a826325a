#include "controls/SectionWindow.h"
#include "printing/PrintInfo.h"
#include "printing/Printout.h"
#include "support/GuiTest.h"
#include "support/RecordingSurface.h"

#include <QTest>
#include <stdexcept>

using printing::PrintOp;
using printing::RecordingSurface;

namespace {

const QString Notice =
    QStringLiteral("Информация представлена исключительно в ознакомительных целях.");

// A printable section that prints two lines, optionally failing between them or putting the
// second on a new page.
class FakeSection : public SectionWindow, public printing::Printout {
public:
    bool fail = false;
    bool secondPage = false;
    double startX = -1;
    double startY = -1;
    QString startFont;
    double startSize = 0;
    bool startBold = true;

    void ToPrinter(printing::PrintSurface& printer) override {
        startX = printer.CurrentX();
        startY = printer.CurrentY();
        startFont = printer.FontName();
        startSize = printer.FontSize();
        startBold = printer.FontBold();
        printer.setFontName(QStringLiteral("Times New Roman"));
        printer.setFontSize(12);
        printer.Print(QStringLiteral("первая строка"));
        if (fail)
            throw std::runtime_error("section failed");
        if (secondPage)
            printer.NewPage();
        printer.Print(QStringLiteral("вторая строка"));
    }
};

QImage logo() {
    QImage img(260, 36, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    return img;
}

int count(const RecordingSurface& s, PrintOp::Kind kind) {
    return int(std::count_if(s.ops.begin(), s.ops.end(),
                             [kind](const PrintOp& op) { return op.kind == kind; }));
}

double headerLine() {
    RecordingSurface probe;
    probe.setFontName(QStringLiteral("Tahoma"));
    probe.setFontSize(14);
    probe.setFontBold(false);
    return probe.TextHeight();
}

} // namespace

class TestPageFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerPlacesLogoAndNotice();
    void sectionStartsBelowNoticeInHeaderFont();
    void failingSectionStillEndsDocument();
    void refusedPagePassesToCaller();
    void refusedPageAbortsJobWithMessage();
    void wholeJobReportsSuccess();
    void headerAloneWithoutPrintableSection_data();
    void headerAloneWithoutPrintableSection();
};

void TestPageFrame::headerPlacesLogoAndNotice() {
    RecordingSurface printer;
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontBold(true);
    printing::PrintPageFrame(printer, logo(), nullptr);

    QVERIFY(!printer.ops.empty());
    const PrintOp& picture = printer.ops.front();
    QCOMPARE(picture.kind, PrintOp::Picture);
    QCOMPARE(picture.x, 300.0);
    QCOMPARE(picture.y, 300.0);
    QCOMPARE(picture.width, 3900.0);
    QCOMPARE(picture.height, 540.0);
    QCOMPARE(picture.picture.size(), QSize(260, 36));

    const auto texts = printer.texts();
    QCOMPARE(texts.size(), size_t(1));
    QCOMPARE(texts[0].text, Notice);
    QCOMPARE(texts[0].x, 300.0);
    QCOMPARE(texts[0].y, 300 + 2 * headerLine());
    QCOMPARE(texts[0].fontName, QStringLiteral("Tahoma"));
    QCOMPARE(texts[0].fontSize, 14.0);
    QVERIFY(!texts[0].bold);
}

void TestPageFrame::sectionStartsBelowNoticeInHeaderFont() {
    RecordingSurface printer;
    FakeSection section;
    printing::PrintPageFrame(printer, logo(), &section);

    QCOMPARE(section.startX, 0.0);
    QCOMPARE(section.startY, 300 + 4 * headerLine());
    QCOMPARE(section.startFont, QStringLiteral("Tahoma"));
    QCOMPARE(section.startSize, 14.0);
    QVERIFY(!section.startBold);
    QCOMPARE(printer.texts().size(), size_t(3));
    QCOMPARE(count(printer, PrintOp::EndDoc), 1);
    QCOMPARE(printer.ops.back().kind, PrintOp::EndDoc);
}

void TestPageFrame::failingSectionStillEndsDocument() {
    RecordingSurface printer;
    FakeSection section;
    section.fail = true;
    // The failure shows no message; it leaves a trace in the log.
    QTest::ignoreMessage(QtWarningMsg, "section printout failed: section failed");
    printing::PrintPageFrame(printer, logo(), &section);

    const auto texts = printer.texts();
    QCOMPARE(texts.size(), size_t(2));
    QCOMPARE(texts[1].text, QStringLiteral("первая строка"));
    QCOMPARE(count(printer, PrintOp::EndDoc), 1);
    QCOMPARE(printer.ops.back().kind, PrintOp::EndDoc);
}

void TestPageFrame::refusedPagePassesToCaller() {
    RecordingSurface printer;
    printer.refusedPage = 2;
    FakeSection section;
    section.secondPage = true;
    QVERIFY_THROWS_EXCEPTION(printing::PrintError,
                             printing::PrintPageFrame(printer, logo(), &section));
    QCOMPARE(count(printer, PrintOp::EndDoc), 0);
    QCOMPARE(printer.texts().back().text, QStringLiteral("первая строка"));
}

void TestPageFrame::refusedPageAbortsJobWithMessage() {
    GuiTest desktop;
    RecordingSurface printer;
    printer.refusedPage = 2;
    FakeSection section;
    section.secondPage = true;
    QTest::ignoreMessage(QtWarningMsg, "printout aborted: printer refused a new page");
    QVERIFY(!printing::PrintJob(printer, logo(), &section, nullptr));

    QCOMPARE(desktop.messages.size(), size_t(1));
    QCOMPARE(desktop.messages[0].text,
             QStringLiteral("Печать прервана: принтер не принял страницу. Задание отменено, "
                            "проверьте принтер."));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Orvel Marquetrix"));
    QCOMPARE(desktop.messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(desktop.messages[0].buttons, msgbox::Buttons::Ok);
    QCOMPARE(count(printer, PrintOp::AbortDoc), 1);
    QCOMPARE(count(printer, PrintOp::EndDoc), 0);
    QCOMPARE(printer.ops.back().kind, PrintOp::AbortDoc);
    for (const PrintOp& op : printer.texts())
        QVERIFY(op.text != QStringLiteral("вторая строка"));
}

void TestPageFrame::wholeJobReportsSuccess() {
    GuiTest desktop;
    RecordingSurface printer;
    printer.refusedPage = 3; // never reached: the section prints two pages
    FakeSection section;
    section.secondPage = true;
    QVERIFY(printing::PrintJob(printer, logo(), &section, nullptr));
    QVERIFY(desktop.messages.empty());
    QCOMPARE(count(printer, PrintOp::NewPage), 1);
    QCOMPARE(count(printer, PrintOp::AbortDoc), 0);
    QCOMPARE(printer.ops.back().kind, PrintOp::EndDoc);
}

void TestPageFrame::headerAloneWithoutPrintableSection_data() {
    QTest::addColumn<bool>("withSection");
    QTest::newRow("no active section") << false;
    QTest::newRow("section without ToPrinter") << true;
}

void TestPageFrame::headerAloneWithoutPrintableSection() {
    QFETCH(bool, withSection);
    RecordingSurface printer;
    // A section window that offers no printout, as the telephone section; the main window
    // hands the page frame what the active section prints.
    SectionWindow section;
    printing::PrintPageFrame(printer, logo(), withSection ? section.printout() : nullptr);

    QCOMPARE(printer.ops.size(), size_t(3));
    QCOMPARE(printer.ops[0].kind, PrintOp::Picture);
    QCOMPARE(printer.ops[1].text, Notice);
    QCOMPARE(printer.ops[2].kind, PrintOp::EndDoc);
}

QTEST_MAIN(TestPageFrame)
#include "test_printing_pageframe.moc"
