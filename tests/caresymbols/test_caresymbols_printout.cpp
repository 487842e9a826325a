// The care-symbol printout: each picture beside its meaning, long meanings split at a blank,
// entries from the 26th on a second page; on the recorder and in a real PDF file.
#include "caresymbols/CareCatalogue.h"
#include "caresymbols/CarePrintout.h"
#include "caresymbols/CareSymbolsWindow.h"
#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "printing/PrintInfo.h"
#include "printing/PrintSurface.h"
#include "printing/Printers.h"
#include "support/ExternalTool.h"
#include "support/GuiTest.h"
#include "support/RecordingSurface.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <string>

using namespace caresymbols;
using printing::PrintOp;
using printing::RecordingSurface;

namespace {

constexpr double HeaderEnd = 1500; // where the page frame leaves the print position

// One printed entry: its picture and the texts that follow it.
struct PrintedEntry {
    PrintOp picture;
    std::vector<PrintOp> texts;
    int page = 1;
};

std::vector<PrintedEntry> entriesOf(const RecordingSurface& surface) {
    std::vector<PrintedEntry> entries;
    int page = 1;
    for (const PrintOp& op : surface.ops) {
        if (op.kind == PrintOp::NewPage)
            ++page;
        else if (op.kind == PrintOp::Picture)
            entries.push_back({op, {}, page});
        else if (op.kind == PrintOp::Text && !entries.empty())
            entries.back().texts.push_back(op);
    }
    return entries;
}

std::vector<PrintedEntry> print(std::span<const CareSymbol> symbols) {
    RecordingSurface surface;
    surface.setCurrentY(HeaderEnd);
    PrintCatalogue(surface, symbols);
    return entriesOf(surface);
}

double lineHeight() {
    RecordingSurface surface;
    surface.setFontName(QStringLiteral("Times New Roman"));
    surface.setFontSize(12);
    return surface.TextHeight();
}

// Made-up entries around the 80-character limit.
struct Fixture {
    std::vector<std::u16string> texts;
    std::vector<CareSymbol> symbols;
    explicit Fixture(const std::vector<std::u16string>& meanings) : texts(meanings) {
        for (const std::u16string& text : texts)
            symbols.push_back({45, Catalogue[0].picture, text.c_str()});
    }
};

std::u16string repeated(char16_t c, size_t n) {
    return std::u16string(n, c);
}

} // namespace

class TestCaresymbolsPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowPrintsWholeCatalogue() {
        CareSymbolsWindow form;
        form.load();
        RecordingSurface surface;
        surface.setCurrentY(HeaderEnd);
        form.ToPrinter(surface);
        const std::vector<PrintedEntry> entries = entriesOf(surface);
        QCOMPARE(entries.size(), size_t(39));
        for (size_t i = 0; i < entries.size(); ++i)
            QCOMPARE(entries[i].texts.back().text,
                     SplitMeaning(Meaning(int(i) + 1)).second.value_or(Meaning(int(i) + 1)));
        // The page frame ends the document, not the section.
        for (const PrintOp& op : surface.ops)
            QVERIFY(op.kind != PrintOp::EndDoc);
    }

    // A printer that refuses the second page: the job is aborted, nothing more is printed and
    // the user is told; the document is not reported as printed.
    void refusedSecondPageAbortsJob() {
        GuiTest desktop;
        CareSymbolsWindow& form = desktop.build<CareSymbolsWindow>();
        form.load();
        RecordingSurface surface;
        surface.refusedPage = 2;
        QTest::ignoreMessage(QtWarningMsg, "printout aborted: printer refused a new page");
        QVERIFY(
            !printing::PrintJob(surface, QImage(260, 36, QImage::Format_RGB32), &form, nullptr));
        QCOMPARE(desktop.messages.size(), size_t(1));
        QCOMPARE(desktop.messages[0].text, printing::PrintAborted);
        QCOMPARE(desktop.messages[0].icon, msgbox::Icon::Exclamation);
        QCOMPARE(surface.ops.back().kind, PrintOp::AbortDoc);
        for (const PrintOp& op : surface.ops)
            QVERIFY(op.kind != PrintOp::EndDoc && op.kind != PrintOp::NewPage);
        // The logo, then the first page up to the 25th entry; the 26th, on the refused page, not.
        QCOMPARE(entriesOf(surface).size(), size_t(1 + 25));
    }

    // Times New Roman 12 pt black; pictures at 300 twips, at their natural size, from 100 twips
    // above the text; texts at 1200; each entry followed by one empty line.
    void layout() {
        const std::vector<PrintedEntry> entries = print(Catalogue);
        const double line = lineHeight();
        double expectedY = HeaderEnd;
        for (size_t i = 0; i < entries.size(); ++i) {
            const PrintedEntry& entry = entries[i];
            const CareSymbol& symbol = Catalogue[i];
            if (i + 1 == 26)
                expectedY = 200;
            const PrintOp& first = entry.texts.front();
            QCOMPARE(first.y, expectedY);
            QCOMPARE(entry.picture.x, 300.0);
            QCOMPARE(entry.picture.y, first.y - 100);
            QCOMPARE(entry.picture.width, symbol.width * 15.0);
            QCOMPARE(entry.picture.height, 480.0);
            // Drawn for the surface's density: the recorder stands for a 600-dpi printer.
            QCOMPARE(entry.picture.picture.size(), QSize(qRound(symbol.width * 6.25), 200));
            for (const PrintOp& text : entry.texts) {
                QCOMPARE(text.x, 1200.0);
                QCOMPARE(text.fontName, QStringLiteral("Times New Roman"));
                QCOMPARE(text.fontSize, 12.0);
                QVERIFY(!text.bold);
                QCOMPARE(text.color, OleColor(0));
            }
            if (entry.texts.size() == 2)
                QCOMPARE(entry.texts[1].y, first.y + line);
            expectedY = first.y + double(entry.texts.size() + 1) * line;
        }
    }

    void pages() {
        const std::vector<PrintedEntry> entries = print(Catalogue);
        for (size_t i = 0; i < entries.size(); ++i)
            QCOMPARE(entries[i].page, i < 25 ? 1 : 2);
        QCOMPARE(entries[25].texts.front().y, 200.0);
        QCOMPARE(entries[25].picture.y, 100.0);

        Fixture short25(std::vector<std::u16string>(25, u"Можно стирать"));
        const std::vector<PrintedEntry> one = print(short25.symbols);
        QCOMPARE(one.size(), size_t(25));
        QCOMPARE(one.back().page, 1);
    }

    void splitEntries_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("firstLength");
        QTest::addColumn<QString>("second");
        QTest::newRow("2")
            << 2 << 74
            << QStringLiteral("механической обработке, при отжиме - медленный режим центрифуги.");
        QTest::newRow("3") << 3 << 80 << QStringLiteral("быстрое полоскание.");
    }
    void splitEntries() {
        QFETCH(int, index);
        QFETCH(int, firstLength);
        QFETCH(QString, second);
        const PrintedEntry entry = print(Catalogue)[size_t(index - 1)];
        QCOMPARE(entry.texts.size(), size_t(2));
        QCOMPARE(entry.texts[0].text, Meaning(index).left(firstLength));
        QVERIFY(entry.texts[0].text.endsWith(u' '));
        QCOMPARE(entry.texts[1].text, second);
    }

    // Only these two of the catalogue are longer than a line; entry 28, with the solvents
    // named as today, holds 79 characters and prints on one.
    void otherEntriesOnOneLine() {
        const std::vector<PrintedEntry> entries = print(Catalogue);
        for (size_t i = 0; i < entries.size(); ++i)
            if (i + 1 != 2 && i + 1 != 3)
                QCOMPARE(entries[i].texts.size(), size_t(1));
        QCOMPARE(Meaning(28).size(), 79);
    }

    void splitMeaning_data() {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");                         // null: no second line
        const QString word9 = QStringLiteral("стиркааа ");           // 9 characters
        const QString eighty = word9.repeated(8) + QString(8, u'ы'); // blanks up to 72
        QTest::newRow("80 characters") << eighty << eighty << QString();
        QTest::newRow("81, last blank at 72")
            << eighty + u'ы' << word9.repeated(8) << QString(9, u'ы');
        const QString blanks10and78 =
            QString(9, u'а') + u' ' + QString(67, u'б') + u' ' + QString(7, u'в'); // 85 characters
        QTest::newRow("85, blanks at 10 and 78")
            << blanks10and78 << blanks10and78.left(78) << QString(7, u'в');
        const QString blankAt80 = QString(79, u'г') + u' ' + QStringLiteral("д");
        QTest::newRow("blank at 80") << blankAt80 << blankAt80.left(80) << QStringLiteral("д");
        const QString blankAt81 = QString(80, u'е') + u' ' + QStringLiteral("ж");
        QTest::newRow("no blank in the first 80") << blankAt81 << QString() << blankAt81;
        QTest::newRow("80 without a blank") << QString(80, u'з') << QString(80, u'з') << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void splitMeaning() {
        QFETCH(QString, meaning);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const PrintedMeaning lines = SplitMeaning(meaning);
        QCOMPARE(lines.first, first);
        QCOMPARE(lines.second.has_value(), !second.isNull());
        if (lines.second)
            QCOMPARE(*lines.second, second);
    }

    // An 80-character meaning takes one line and an empty one; a longer one without a blank
    // in its first 80 prints an empty line, then the whole text, then the empty line.
    void limitCasesOnPaper() {
        const std::u16string noBlank = repeated(u'ш', 85) + u" конец";
        Fixture f({repeated(u'ы', 40) + u" " + repeated(u'ы', 39), noBlank, u"Можно сушить"});
        const std::vector<PrintedEntry> entries = print(f.symbols);
        const double line = lineHeight();
        QCOMPARE(entries[0].texts.size(), size_t(1));
        QCOMPARE(entries[0].texts[0].text.size(), 80);
        QCOMPARE(entries[1].texts.size(), size_t(1));
        QCOMPARE(entries[1].texts[0].text, QString::fromStdU16String(noBlank));
        QCOMPARE(entries[1].texts[0].y, HeaderEnd + 3 * line);
        QCOMPARE(entries[1].picture.y, HeaderEnd + 2 * line - 100);
        QCOMPARE(entries[2].texts.front().y, HeaderEnd + 5 * line);
    }

    // Through the page frame into a PDF file: two pages, every picture embedded finely enough
    // for paper.
    void pdfPrintout() {
        for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
            if (!haveTool(tool))
                QSKIP("poppler-utils missing; tools/setup installs them");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("care.pdf"));
        GuiTest desktop; // no printer installed: the PDF file
        desktop.dialogAnswer = pdf;
        CareSymbolsWindow& form = desktop.build<CareSymbolsWindow>();
        form.load();
        QImage logo(260, 36, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QVERIFY(printing::PrintInfo(logo, &form, nullptr));
        QCOMPARE(desktop.messages.size(), size_t(0));

        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
                 qPrintable(info));
        const auto pageText = [&](int page) {
            const QString n = QString::number(page);
            return runTool(
                       QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")})
                .simplified();
        };
        const QString first = pageText(1);
        const QString second = pageText(2);
        QVERIFY2(first.contains(Meaning(1)), qPrintable(first));
        QVERIFY2(first.contains(Meaning(25).left(40)), qPrintable(first));
        QVERIFY2(!first.contains(Meaning(26).left(40)), qPrintable(first));
        QVERIFY2(second.startsWith(Meaning(26)), qPrintable(second));
        QVERIFY2(second.contains(Meaning(39)), qPrintable(second));

        // pdfimages -list: page, number, type, width, height, ..., x-ppi, y-ppi, ...
        const QStringList rows =
            runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                .split(u'\n', Qt::SkipEmptyParts)
                .mid(2);
        int symbols = 0;
        for (const QString& row : rows) {
            const QStringList cols = row.simplified().split(u' ');
            if (cols.size() < 14 || cols[2] != QStringLiteral("image"))
                continue;
            if (cols[4].toInt() == 36)
                continue; // the logo
            ++symbols;
            QVERIFY2(cols[12].toInt() >= 600, qPrintable(row));
        }
        QCOMPARE(symbols, 39);
    }
};

QTEST_MAIN(TestCaresymbolsPrintout)
#include "test_caresymbols_printout.moc"
