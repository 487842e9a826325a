#include "controls/MessageBox.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "printing/PageSetup.h"
#include "printing/PrintDialog.h"
#include "printing/Printers.h"
#include "support/GuiTest.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <optional>

using printing::PageSettings;
using printing::PageSetupRequest;
using printing::PrinterEntry;

namespace {

PrinterEntry entry(const QString& name, const QString& port, bool isDefault = false) {
    PrinterEntry e;
    e.deviceName = name;
    e.port = port;
    e.isDefault = isDefault;
    return e;
}

// Three printers, the second the system default; the second takes A4 only, two copies at most.
QList<PrinterEntry> threePrinters() {
    PrinterEntry second = entry(QStringLiteral("\\\\SRV\\HP"), QStringLiteral("IP_10.0.0.7"), true);
    second.pageSizes = {QPageSize(QPageSize::A4)};
    second.customPageSizes = false;
    second.maxCopies = 2;
    return {entry(QStringLiteral("Canon Office"), QStringLiteral("USB001")), second,
            entry(QStringLiteral("Brother"), QStringLiteral("LPT1:"))};
}

QList<int> pictures(const QComboBox* combo) {
    QList<int> out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i, PrintDialog::PictureRole).toInt();
    return out;
}

// Picks a row the way a user does with the keyboard: focus, then arrow keys.
void chooseRow(QComboBox* combo, int row) {
    combo->setFocus();
    while (combo->currentIndex() < row)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > row)
        QTest::keyClick(combo, Qt::Key_Up);
}

// The dialog's controls, found by name.
template <class T> T* child(PrintDialog& dialog, const char* name) {
    return gui::child<T>(&dialog, QString::fromLatin1(name));
}

void click(XPButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

PageSettings landscapeLetter() {
    PageSettings s;
    s.deviceName = QStringLiteral("Canon Office");
    s.copies = 1;
    s.orientation = QPageLayout::Landscape;
    s.paperSize = QPageSize(QPageSize::Letter);
    return s;
}

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void picturesAreDrawn();
    void opensOnDefaultPrinter();
    void choiceStaysCurrentAfterCancel();
    void pdfRowShowsFile();
    void noDefaultPrinterStartsOnPdf();
    void vanishedPrinterSelectsFirstRow();
    void okPrintsThenCloses();
    void getPrinterType_data();
    void getPrinterType();
    void pageSetupOffersFixedMargins();
    void confirmedSetupAppliesAndIsKept();
    void cancelledSetupForgetsSettings();
    void refusedValueShowsMessage();
    void offeredMarginsFollowLocale_data();
    void offeredMarginsFollowLocale();

private:
    // The desktop seams, answered for one test function at a time.
    std::optional<printing::PrinterListSeam::Override> m_printers;
    std::optional<printing::PageSetupSeam::Override> m_pageSetup;
    std::optional<Seam<msgbox::Answer(const msgbox::Request&)>::Override> m_messageBox;
    QList<PageSetupRequest> m_setupRequests;
    std::optional<PageSettings> m_setupAnswer;
    QList<msgbox::Request> m_messages;
};

void TestPrintDialog::init() {
    m_printers.emplace(printing::printerListSeam(), threePrinters);
    printing::forgetPageSettings();
    m_setupRequests.clear();
    m_setupAnswer.reset();
    m_messages.clear();
    m_pageSetup.emplace(printing::pageSetupSeam(), [this](const PageSetupRequest& r) {
        m_setupRequests.append(r);
        return m_setupAnswer;
    });
    m_messageBox.emplace(msgbox::seam(), [this](const msgbox::Request& r) {
        m_messages.append(r);
        return msgbox::Answer::Ok;
    });
}

void TestPrintDialog::cleanup() {
    m_pageSetup.reset();
    m_messageBox.reset();
    m_printers.reset();
}

void TestPrintDialog::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");
    QTest::addColumn<QString>("text");
    QTest::newRow("Image1") << "Image1" << QRect(105, 105, 5700, 330) << "";
    QTest::newRow("Label2") << "Label2" << QRect(255, 165, 2385, 255) << "Печать";
    QTest::newRow("Shape1") << "Shape1" << QRect(105, 105, 5715, 1815) << "";
    QTest::newRow("Label1") << "Label1" << QRect(255, 600, 480, 285) << "Имя:";
    QTest::newRow("ImageCombo1") << "ImageCombo1" << QRect(1125, 555, 4515, 330) << "";
    QTest::newRow("Label7") << "Label7" << QRect(240, 1035, 780, 255) << "Тип:";
    QTest::newRow("Label6") << "Label6" << QRect(1125, 1035, 3675, 270) << "";
    QTest::newRow("Label4") << "Label4" << QRect(255, 1455, 600, 255) << "Место:";
    QTest::newRow("Label5") << "Label5" << QRect(1140, 1455, 2235, 270) << "";
    QTest::newRow("Command3") << "Command3" << QRect(3720, 1380, 1935, 375) << "Настройки страницы";
    QTest::newRow("Command1") << "Command1" << QRect(3030, 2070, 1350, 375) << "Ok";
    QTest::newRow("Command2") << "Command2" << QRect(4470, 2070, 1350, 375) << "Отмена";
}

void TestPrintDialog::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    QFETCH(QString, text);
    PrintDialog dialog({});
    QCOMPARE(dialog.objectName(), QStringLiteral("PrintDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Печать"));
    QCOMPARE(dialog.size(), twips::size(5955, 2550));
    QCOMPARE(dialog.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(dialog.font().pointSizeF(), 8.25);

    auto* w = dialog.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(),
             twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    if (auto* label = qobject_cast<QLabel*>(w); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<XPButton*>(w)) {
        QCOMPARE(button->caption(), text);
        QVERIFY(button->drawNoHoverThinLine());
        QCOMPARE(button->pictureAlignH(), XPButton::AlignLeft);
    }
}

// The two list pictures come from our resources and differ: a printer, and one marked.
void TestPrintDialog::picturesAreDrawn() {
    PrintDialog dialog({});
    // Row 0 shows picture 1, row 1 (the default printer) picture 2.
    const QComboBox* list = child<QComboBox>(dialog, "ImageCombo1");
    QList<QImage> images;
    for (const QIcon& icon : {list->itemIcon(0), list->itemIcon(1)}) {
        const QImage img = icon.pixmap(16, 16).toImage();
        QCOMPARE(img.size(), QSize(16, 16));
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                opaque += qAlpha(img.pixel(x, y)) > 0;
        QVERIFY(opaque > 40);
        images << img;
    }
    QVERIFY(images[0] != images[1]);
    QVERIFY(!child<XPButton>(dialog, "Command3")->picture().isNull());
    const QImage bar = child<QLabel>(dialog, "Image1")->pixmap().toImage();
    QVERIFY(bar.pixelColor(bar.width() / 2, bar.height() / 2).alpha() == 255);
}

void TestPrintDialog::opensOnDefaultPrinter() {
    PrintDialog dialog({});
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->count(), 4);
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->itemText(0), QStringLiteral("Canon Office"));
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->itemText(1), QStringLiteral("\\\\SRV\\HP"));
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->itemText(2), QStringLiteral("Brother"));
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->itemText(3), QStringLiteral("Файл PDF"));
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->currentIndex(), 1);
    QCOMPARE(pictures(child<QComboBox>(dialog, "ImageCombo1")), (QList<int>{1, 2, 1, 1}));
    // The labels name the pre-selected printer at once: a network name splits.
    QCOMPARE(child<QLabel>(dialog, "Label6")->text(), QStringLiteral("HP"));
    QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QStringLiteral("\\\\SRV\\"));
}

void TestPrintDialog::choiceStaysCurrentAfterCancel() {
    {
        PrintDialog dialog({});
        dialog.show();
        chooseRow(child<QComboBox>(dialog, "ImageCombo1"), 2);
        QCOMPARE(printing::currentPrinter().DeviceName(), QStringLiteral("Brother"));
        QCOMPARE(child<QLabel>(dialog, "Label6")->text(), QStringLiteral("Brother"));
        QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QStringLiteral("LPT1:"));
        click(child<XPButton>(dialog, "Command2"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
    PrintDialog again({});
    QCOMPARE(child<QComboBox>(again, "ImageCombo1")->currentIndex(), 2);
    QCOMPARE(pictures(child<QComboBox>(again, "ImageCombo1")), (QList<int>{1, 1, 2, 1}));
    QCOMPARE(child<QLabel>(again, "Label6")->text(), QStringLiteral("Brother"));
}

void TestPrintDialog::pdfRowShowsFile() {
    PrintDialog dialog({});
    dialog.show();
    chooseRow(child<QComboBox>(dialog, "ImageCombo1"), 3);
    QCOMPARE(printing::currentPrinter().target(), printing::Printer::Target::PdfFile);
    QCOMPARE(child<QLabel>(dialog, "Label6")->text(), QStringLiteral("PDF"));
    QCOMPARE(child<QLabel>(dialog, "Label5")->text(), printing::PdfProposedName);

    // Back to a printer: it starts with its own settings.
    chooseRow(child<QComboBox>(dialog, "ImageCombo1"), 0);
    QCOMPARE(printing::currentPrinter().DeviceName(), QStringLiteral("Canon Office"));
    QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QStringLiteral("USB001"));
}

void TestPrintDialog::noDefaultPrinterStartsOnPdf() {
    m_printers.reset();
    m_printers.emplace(printing::printerListSeam(), [] { return QList<PrinterEntry>{}; });
    PrintDialog dialog({});
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->count(), 1);
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->currentIndex(), 0);
    QCOMPARE(pictures(child<QComboBox>(dialog, "ImageCombo1")), QList<int>{2});
    QCOMPARE(child<QLabel>(dialog, "Label6")->text(), QStringLiteral("PDF"));
}

void TestPrintDialog::vanishedPrinterSelectsFirstRow() {
    printing::setCurrentPrinter(printing::Printer::system(entry("Gone", "USB009")));
    PrintDialog dialog({});
    QCOMPARE(child<QComboBox>(dialog, "ImageCombo1")->currentIndex(), 0);
    QCOMPARE(pictures(child<QComboBox>(dialog, "ImageCombo1")), (QList<int>{1, 1, 1, 1}));
    // Row 1 is not the current printer until chosen: the labels keep their design texts.
    QCOMPARE(child<QLabel>(dialog, "Label6")->text(), QStringLiteral("Тип"));
    QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QStringLiteral("Порт"));
    QCOMPARE(printing::currentPrinter().DeviceName(), QStringLiteral("Gone"));
}

void TestPrintDialog::okPrintsThenCloses() {
    int printed = 0;
    bool visibleWhilePrinting = false;
    PrintDialog* dialogPtr = nullptr;
    PrintDialog dialog([&] {
        ++printed;
        visibleWhilePrinting = dialogPtr->isVisible();
    });
    dialogPtr = &dialog;
    dialog.show();
    click(child<XPButton>(dialog, "Command1"));
    QCOMPARE(printed, 1);
    QVERIFY(visibleWhilePrinting);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestPrintDialog::getPrinterType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("place");
    QTest::newRow("local") << "HP LaserJet 1020"
                           << "USB001"
                           << "HP LaserJet 1020"
                           << "USB001";
    QTest::newRow("network") << "\\\\SRV\\HP"
                             << "Ne01:"
                             << "HP"
                             << "\\\\SRV\\";
    QTest::newRow("leading blank: not a network name") << " \\\\SRV\\HP"
                                                       << "Ne01:"
                                                       << " \\\\SRV\\HP"
                                                       << "Ne01:";
    QTest::newRow("network share with blanks") << "\\\\SRV\\ HP 2 "
                                               << ""
                                               << "HP 2"
                                               << "\\\\SRV\\";
    QTest::newRow("deeper path") << "\\\\SRV\\print\\HP"
                                 << ""
                                 << "HP"
                                 << "\\\\SRV\\print\\";
    QTest::newRow("server only") << "\\\\SRV"
                                 << "Ne02:"
                                 << "\\\\SRV"
                                 << "Ne02:";
    QTest::newRow("three backslashes") << "\\\\\\"
                                       << "x"
                                       << "\\\\\\"
                                       << "x";
    QTest::newRow("one leading backslash") << "\\SRV\\HP"
                                           << "p"
                                           << "\\SRV\\HP"
                                           << "p";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestPrintDialog::getPrinterType() {
    QFETCH(QString, name);
    QFETCH(QString, port);
    QFETCH(QString, type);
    QFETCH(QString, place);
    const PrintDialog::PrinterType t = PrintDialog::printerType(name, port);
    QCOMPARE(t.type, type);
    QCOMPARE(t.place, place);
}

void TestPrintDialog::pageSetupOffersFixedMargins() {
    PrintDialog dialog({});
    dialog.show();
    m_setupAnswer = landscapeLetter();
    m_setupAnswer->paperSize = QPageSize(QPageSize::A4);
    click(child<XPButton>(dialog, "Command3"));
    click(child<XPButton>(dialog, "Command3"));
    QCOMPARE(m_setupRequests.size(), 2);
    for (const PageSetupRequest& r : m_setupRequests) {
        QCOMPARE(r.left, 3000);
        QCOMPARE(r.right, 1500);
        QCOMPARE(r.top, 2000);
        QCOMPARE(r.bottom, 2000);
        QCOMPARE(r.owner, &dialog);
    }
    QVERIFY(!m_setupRequests[0].saved);
    QVERIFY(m_setupRequests[1].saved);
}

void TestPrintDialog::confirmedSetupAppliesAndIsKept() {
    PrintDialog dialog({});
    dialog.show();
    chooseRow(child<QComboBox>(dialog, "ImageCombo1"), 0);
    m_setupAnswer = landscapeLetter();
    m_setupAnswer->copies = 3;
    m_setupAnswer->printQuality = 600;
    click(child<XPButton>(dialog, "Command3"));

    const printing::Printer& printer = printing::currentPrinter();
    QCOMPARE(printer.Copies(), 3);
    QCOMPARE(printer.Orientation(), QPageLayout::Landscape);
    QVERIFY(printer.PaperSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    QCOMPARE(printer.PrintQuality(), 600);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(printing::savedPageSettings());

    // The next page setup, in a new dialog, starts from the confirmed settings.
    PrintDialog again({});
    again.show();
    m_setupRequests.clear();
    m_pageSetup.reset();
    m_pageSetup.emplace(printing::pageSetupSeam(), [this](const PageSetupRequest& r) {
        m_setupRequests.append(r);
        return r.saved;
    });
    click(child<XPButton>(again, "Command3"));
    QCOMPARE(m_setupRequests.size(), 1);
    QVERIFY(m_setupRequests[0].saved);
    QCOMPARE(m_setupRequests[0].saved->orientation, QPageLayout::Landscape);
    QCOMPARE(m_setupRequests[0].saved->copies, 3);
}

void TestPrintDialog::cancelledSetupForgetsSettings() {
    PrintDialog dialog({});
    dialog.show();
    chooseRow(child<QComboBox>(dialog, "ImageCombo1"), 0);
    m_setupAnswer = landscapeLetter();
    click(child<XPButton>(dialog, "Command3"));
    QVERIFY(printing::savedPageSettings());

    m_setupAnswer.reset(); // the user cancels
    click(child<XPButton>(dialog, "Command3"));
    QVERIFY(!printing::savedPageSettings());
    // The properties set earlier stay on the printer.
    QCOMPARE(printing::currentPrinter().Orientation(), QPageLayout::Landscape);

    click(child<XPButton>(dialog, "Command3"));
    QCOMPARE(m_setupRequests.size(), 3);
    QVERIFY(m_setupRequests[1].saved);
    QVERIFY(!m_setupRequests[2].saved);
    QVERIFY(m_messages.isEmpty());
}

void TestPrintDialog::refusedValueShowsMessage() {
    PrintDialog dialog({});
    dialog.show();
    // The default printer "\\SRV\HP" takes A4 only.
    PageSettings accepted;
    accepted.copies = 2;
    m_setupAnswer = accepted;
    click(child<XPButton>(dialog, "Command3"));
    QVERIFY(m_messages.isEmpty());
    const std::optional<PageSettings> before = printing::savedPageSettings();
    QVERIFY(before);

    m_setupAnswer = landscapeLetter();
    m_setupAnswer->copies = 1;
    click(child<XPButton>(dialog, "Command3"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Принтер не поддерживает данный формат страницы."));
    QCOMPARE(m_messages[0].icon, msgbox::Icon::Critical);
    QCOMPARE(m_messages[0].title, QStringLiteral("Orvel Marquetrix"));
    // Copies and orientation came before the paper size and stay; the paper does not change.
    const printing::Printer& printer = printing::currentPrinter();
    QCOMPARE(printer.Copies(), 1);
    QCOMPARE(printer.Orientation(), QPageLayout::Landscape);
    QVERIFY(printer.PaperSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    // The saved settings are those of the last accepted setup.
    QVERIFY(printing::savedPageSettings());
    QCOMPARE(printing::savedPageSettings()->copies, 2);
    QCOMPARE(printing::savedPageSettings()->orientation, QPageLayout::Portrait);

    // Too many copies is refused first: nothing after it is set.
    m_setupAnswer->copies = 5;
    m_setupAnswer->orientation = QPageLayout::Portrait;
    click(child<XPButton>(dialog, "Command3"));
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(printer.Copies(), 1);
    QCOMPARE(printer.Orientation(), QPageLayout::Landscape);
}

void TestPrintDialog::offeredMarginsFollowLocale_data() {
    QTest::addColumn<QLocale::MeasurementSystem>("system");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<QPageLayout::Unit>("unit");
    QTest::newRow("metric: millimetres")
        << QLocale::MetricSystem << QMarginsF(30, 20, 15, 20) << QPageLayout::Millimeter;
    QTest::newRow("imperial: inches")
        << QLocale::ImperialUSSystem << QMarginsF(3, 2, 1.5, 2) << QPageLayout::Inch;
}

void TestPrintDialog::offeredMarginsFollowLocale() {
    QFETCH(QLocale::MeasurementSystem, system);
    QFETCH(QMarginsF, margins);
    QFETCH(QPageLayout::Unit, unit);
    PageSetupRequest request;
    request.left = 3000;
    request.right = 1500;
    request.top = 2000;
    request.bottom = 2000;
    QPageLayout::Unit got = QPageLayout::Point;
    QCOMPARE(printing::offeredMargins(request, system, &got), margins);
    QCOMPARE(got, unit);
}

QTEST_MAIN(TestPrintDialog)
#include "test_printing_dialog.moc"
