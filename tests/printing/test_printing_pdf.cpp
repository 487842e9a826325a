#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "core/FileErrors.h"
#include "printing/PainterSurface.h"
#include "printing/PrintInfo.h"
#include "printing/PrintSurface.h"
#include "printing/Printers.h"
#include "printing/Printout.h"
#include "support/ExternalTool.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Notice =
    QStringLiteral("Информация представлена исключительно в ознакомительных целях.");

class FakeSection : public printing::Printout {
public:
    bool newPage = false;
    void ToPrinter(printing::PrintSurface& printer) override {
        printer.setFontName(QStringLiteral("Times New Roman"));
        printer.setFontSize(12);
        printer.Print(QStringLiteral("Содержимое раздела"));
        if (newPage) {
            printer.NewPage();
            printer.Print(QStringLiteral("Вторая страница"));
        }
    }
};

QImage logo() {
    QImage img(260, 36, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    return img;
}

int pageCount(const QString& pdf) {
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestPdfPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void printoutHasOnePageWithNotice();
    void noticeStandsAtItsPlace();
    void newPageMakesSecondPage();
    void scaleHeightIsThePrintableArea_data();
    void scaleHeightIsThePrintableArea();
    void settingsOfTheCurrentPrinterApply();
    void fontsResolveToInstalledTwins();
    void picturesStayLossless();
    void cancelledFileChoicePrintsNothing();
    void unavailablePrinterIsReported();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile();

private:
    QString printToPdf(printing::Printout* section);

    QTemporaryDir m_dir;
    // The desktop seams, answered for one test function at a time.
    std::optional<printing::PrinterListSeam::Override> m_printers;
    std::optional<Seam<QString(const filedialog::SaveRequest&)>::Override> m_saveDialog;
    std::optional<Seam<msgbox::Answer(const msgbox::Request&)>::Override> m_messageBox;
    QList<filedialog::SaveRequest> m_fileRequests;
    QList<msgbox::Request> m_messages;
    QString m_answerPath;
};

void TestPdfPrintout::init() {
    QVERIFY(m_dir.isValid());
    m_printers.emplace(printing::printerListSeam(), [] { return QList<printing::PrinterEntry>{}; });
    m_fileRequests.clear();
    m_messages.clear();
    m_answerPath = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentTestFunction()));
    m_saveDialog.emplace(filedialog::saveSeam(), [this](const filedialog::SaveRequest& r) {
        m_fileRequests.append(r);
        return m_answerPath;
    });
    m_messageBox.emplace(msgbox::seam(), [this](const msgbox::Request& r) {
        m_messages.append(r);
        return msgbox::Answer::Ok;
    });
}

void TestPdfPrintout::cleanup() {
    m_saveDialog.reset();
    m_messageBox.reset();
    m_printers.reset();
}

QString TestPdfPrintout::printToPdf(printing::Printout* section) {
    if (!printing::PrintInfo(logo(), section, nullptr))
        return QString();
    return m_answerPath;
}

void TestPdfPrintout::printoutHasOnePageWithNotice() {
    if (!haveTool("pdftotext") || !haveTool("pdfinfo"))
        QSKIP("pdftotext/pdfinfo missing (poppler-utils); tools/setup installs them");
    // Without an installed default printer the current printer is the PDF file.
    QCOMPARE(printing::currentPrinter().target(), printing::Printer::Target::PdfFile);

    FakeSection section;
    const QString pdf = printToPdf(&section);
    QVERIFY(!pdf.isEmpty());
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_fileRequests.size(), 1);
    QCOMPARE(m_fileRequests[0].filter, QStringLiteral("PDF (*.pdf)"));
    QCOMPARE(m_fileRequests[0].defaultSuffix, QStringLiteral("pdf"));

    QCOMPARE(pageCount(pdf), 1);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(Notice), qPrintable(text));
    QVERIFY2(text.indexOf(Notice) < text.indexOf(QStringLiteral("Содержимое раздела")),
             qPrintable(text));

    // The file chosen is proposed again for the next printout.
    QCOMPARE(printing::currentPrinter().pdfFileName(), pdf);
}

void TestPdfPrintout::noticeStandsAtItsPlace() {
    if (!haveTool("pdftotext"))
        QSKIP("pdftotext missing (poppler-utils); tools/setup installs it");
    const QString pdf = printToPdf(nullptr);
    QVERIFY(!pdf.isEmpty());
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const auto m = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                     "xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">"
                                                     "Информация</word>"))
                       .match(html);
    QVERIFY2(m.hasMatch(), qPrintable(html));

    // 300 twips = 15 pt from the printable area's left edge.
    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    reference.setPageSize(QPageSize(QPageSize::A4));
    const QRectF printable = reference.pageLayout().paintRectPoints();
    const double xMin = m.captured(1).toDouble();
    QVERIFY2(qAbs(xMin - (printable.left() + 15)) < 1.5,
             qPrintable(QStringLiteral("notice at %1 pt, printable area from %2 pt")
                            .arg(xMin)
                            .arg(printable.left())));
    // Two 14 pt header lines below the logo's top, and 14 pt high.
    const double yMin = m.captured(2).toDouble();
    const double yMax = m.captured(3).toDouble();
    QVERIFY2(yMin > printable.top() + 15 + 2 * 14 && yMin < printable.top() + 15 + 2 * 20,
             qPrintable(QString::number(yMin)));
    QVERIFY2(yMax - yMin > 12 && yMax - yMin < 20, qPrintable(QString::number(yMax - yMin)));
}

void TestPdfPrintout::newPageMakesSecondPage() {
    if (!haveTool("pdftotext") || !haveTool("pdfinfo"))
        QSKIP("pdftotext/pdfinfo missing (poppler-utils); tools/setup installs them");
    FakeSection section;
    section.newPage = true;
    const QString pdf = printToPdf(&section);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pageCount(pdf), 2);
    const QString second =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QStringLiteral("2"), pdf, QStringLiteral("-")});
    QVERIFY2(second.contains(QStringLiteral("Вторая страница")), qPrintable(second));
    QVERIFY(!second.contains(Notice));
}

void TestPdfPrintout::scaleHeightIsThePrintableArea_data() {
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<double>(
        "millimetres"); // the page's height less 10 mm at the top and 15 at the bottom
    QTest::newRow("A4 portrait") << QPageLayout::Portrait << 297.0 - 25;
    QTest::newRow("A4 landscape") << QPageLayout::Landscape << 210.0 - 25;
}

// Where a printout that goes on past the page's foot starts its next page.
void TestPdfPrintout::scaleHeightIsThePrintableArea() {
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(double, millimetres);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                     QMarginsF(10, 10, 10, 15), QPageLayout::Millimeter));
    printing::PainterSurface surface(writer);
    QVERIFY(surface.begin());
    // Within a point: the device rounds its page to whole points and dots.
    QVERIFY2(qAbs(surface.ScaleHeight() - millimetres / 25.4 * 1440) <= 20,
             qPrintable(QString::number(surface.ScaleHeight())));
    surface.EndDoc();
}

void TestPdfPrintout::settingsOfTheCurrentPrinterApply() {
    if (!haveTool("pdfinfo"))
        QSKIP("pdfinfo missing (poppler-utils); tools/setup installs it");
    printing::Printer& printer = printing::currentPrinter();
    QVERIFY(printer.setOrientation(QPageLayout::Landscape));
    QVERIFY(printer.setPaperSize(QPageSize(QPageSize::A5)));
    const QString pdf = printToPdf(nullptr);
    QVERIFY(!pdf.isEmpty());
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    // A5 landscape: 595 x 420 pt.
    const auto m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    QCOMPARE(qRound(m.captured(1).toDouble()), 595);
    QCOMPARE(qRound(m.captured(2).toDouble()), 420);
}

void TestPdfPrintout::fontsResolveToInstalledTwins() {
    if (!haveTool("pdffonts"))
        QSKIP("pdffonts missing (poppler-utils); tools/setup installs it");
    if (!QFontInfo(QFont(QStringLiteral("Times New Roman"))).family().contains(u"Liberation"))
        QSKIP("fonts-liberation2 missing; tools/setup installs it");
    FakeSection section;
    const QString pdf = printToPdf(&section);
    QVERIFY(!pdf.isEmpty());
    const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts));
}

// Bars one pixel wide come back exactly: a barcode printed to PDF must stay readable.
void TestPdfPrintout::picturesStayLossless() {
    if (!haveTool("pdfimages"))
        QSKIP("pdfimages missing (poppler-utils); tools/setup installs it");
    QImage bars(260, 36, QImage::Format_RGB32);
    for (int x = 0; x < bars.width(); ++x)
        for (int y = 0; y < bars.height(); ++y)
            bars.setPixel(x, y, (x * 7 + y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QVERIFY(printing::PrintInfo(bars, nullptr, nullptr));
    const QString prefix = m_dir.filePath(QStringLiteral("extracted"));
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), m_answerPath, prefix});
    const QImage back(prefix + QStringLiteral("-000.png"));
    QVERIFY(!back.isNull());
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), bars);
}

void TestPdfPrintout::cancelledFileChoicePrintsNothing() {
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    m_answerPath.clear();
    QVERIFY(!printing::PrintInfo(logo(), nullptr, nullptr));
    QCOMPARE(m_fileRequests.size(), 1);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TestPdfPrintout::unavailablePrinterIsReported() {
    m_printers.reset();
    m_printers.emplace(printing::printerListSeam(), [] {
        printing::PrinterEntry ghost;
        ghost.deviceName = QStringLiteral("Нет такого принтера 7f3a");
        ghost.port = QStringLiteral("LPT1:");
        ghost.isDefault = true;
        return QList<printing::PrinterEntry>{ghost};
    });
    QCOMPARE(printing::currentPrinter().target(), printing::Printer::Target::System);
    QVERIFY(!printing::PrintInfo(logo(), nullptr, nullptr));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(m_messages[0].title, msgbox::AppTitle);
    QVERIFY(m_messages[0].text.startsWith(QStringLiteral("Не удалось начать печать")));
    QVERIFY(m_fileRequests.isEmpty());
}

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

const QByteArray OldReport = "%PDF-1.4 the report printed last week\n";

} // namespace

void TestPdfPrintout::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::newRow("a folder") << "folder" << EISDIR;
    QTest::newRow("missing folder") << "missing/report.pdf" << ENOENT;
    QTest::newRow("name too long") << QString(200, u'ж') + ".pdf" << ENAMETOOLONG;
    QTest::newRow("read-only file") << "readonly.pdf" << EACCES;
    QTest::newRow("read-only folder") << "locked/report.pdf" << EACCES;
    // Refused before anything opens them: printing would wait for a reader of the pipe.
    QTest::newRow("named pipe") << "pipe" << fileio::NotRegularFile;
    QTest::newRow("device") << "/dev/full" << fileio::NotRegularFile;
}

// The old file stays, nothing is left beside it, and the message names the file and why.
void TestPdfPrintout::failedWriteKeepsOldFile() {
    QFETCH(QString, name);
    QFETCH(int, error);
    if (error == EACCES && ::geteuid() == 0)
        QSKIP("root writes into read-only files and folders");
    QVERIFY(QDir(m_dir.path()).mkpath("folder"));
    QVERIFY(QDir(m_dir.path()).mkpath("locked"));
    ::mkfifo(QFile::encodeName(m_dir.filePath("pipe")).constData(), 0600);
    QVERIFY(writeAll(m_dir.filePath("readonly.pdf"), OldReport));
    QVERIFY(writeAll(m_dir.filePath("locked/report.pdf"), OldReport));
    QFile::setPermissions(m_dir.filePath("readonly.pdf"), QFile::ReadOwner);
    QFile::setPermissions(m_dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    m_answerPath = name.startsWith(u'/') ? name : m_dir.filePath(name);

    FakeSection section;
    QVERIFY(!printing::PrintInfo(logo(), &section, nullptr));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, fileio::writeFailureText(m_answerPath, error));
    QCOMPARE(m_messages[0].icon, msgbox::Icon::Exclamation);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(QDir(m_dir.filePath("locked")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"report.pdf"});
    QCOMPARE(readAll(m_dir.filePath("readonly.pdf")), OldReport);
    QCOMPARE(readAll(m_dir.filePath("locked/report.pdf")), OldReport);
    QFile::setPermissions(m_dir.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A 64 KB file system, nearly full: the printout does not fit, the old report stays whole.
void TestPdfPrintout::fullDiskKeepsOldFile() {
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    const QString disk = m_dir.filePath("disk");
    QVERIFY(QDir().mkpath(disk));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable("no tmpfs could be mounted: " + qt_error_string(errno)));
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(disk)};

    const QString report = disk + "/report.pdf";
    QVERIFY(writeAll(report, OldReport));
    // What is left is less than any printout takes.
    QFile filler(disk + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(1024, 'x')) == 1024 && filler.flush()) {
    }
    filler.close();
    QFile::resize(disk + "/filler", filler.size() - 2048);
    const QStringList before = QDir(disk).entryList(QDir::AllEntries | QDir::Hidden);
    m_answerPath = report;

    FakeSection section;
    QVERIFY(!printing::PrintInfo(logo(), &section, nullptr));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, fileio::writeFailureText(report, ENOSPC));
    QVERIFY(m_messages[0].text.contains(QStringLiteral("нет места на диске")));
    QCOMPARE(readAll(report), OldReport);
    QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden), before);

    // Room made, the same printout goes through.
    QVERIFY(QFile::remove(disk + "/filler"));
    m_messages.clear();
    QVERIFY(printing::PrintInfo(logo(), &section, nullptr));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(readAll(report).startsWith("%PDF-"));
    QVERIFY(readAll(report).trimmed().endsWith("%%EOF"));
}

QTEST_MAIN(TestPdfPrintout)
#include "test_printing_pdf.moc"
