#include "printing/PrintDialog.h"

#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/OutlineShape.h"
#include "controls/SvgPicture.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"
#include "core/Text.h"
#include "printing/PageSetup.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>

namespace {

XPButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                     const QString& picture, int left, int top, int width, int height) {
    auto* button = placeControl<XPButton>(parent, QLatin1String(name), left, top, width, height);
    button->setCaption(caption);
    button->setDrawNoHoverThinLine(true);
    button->setPicture(svgPicture(picture, QSize(16, 16), button->devicePixelRatioF()));
    button->setPictureAlignH(XPButton::AlignLeft);
    return button;
}

bool isSameSystemPrinter(const printing::Printer& current, const printing::PrinterEntry& e) {
    return current.target() == printing::Printer::Target::System &&
           current.DeviceName() + current.Port() == e.deviceName + e.port;
}

} // namespace

PrintDialog::PrintDialog(std::function<void()> printInfo, QWidget* parent)
    : QDialog(parent), m_printInfo(std::move(printInfo)) {
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("Печать"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFont(tahomaFont());
    setFixedSize(twips::size(5955, 2550));
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    buildControls();
    PrintInit();
}

void PrintDialog::buildControls() {
    // Icons drawn from the artwork at whatever size and density they are shown.
    ImageList1 = {QIcon(QStringLiteral(":/printing/printer.svg")),
                  QIcon(QStringLiteral(":/printing/printer_current.svg"))};

    // The frame first: it is drawn behind the controls it frames.
    Shape1 = placeControl<OutlineShape>(this, QStringLiteral("Shape1"), 105, 105, 5715, 1815);
    Shape1->setBorderColor(syscolor::InactiveCaption);

    Image1 = placeSvgImage(this, QStringLiteral("Image1"), headerBarArtwork(), 105, 105, 5700, 330);

    Label2 = placeBoldLabel(this, QStringLiteral("Label2"), QStringLiteral("Печать"), 255, 165,
                            2385, 255);
    setTextColor(Label2, rgbValue(0, 0, 0));

    Label1 = placeLabel(this, QStringLiteral("Label1"), QStringLiteral("Имя:"), 255, 600, 480, 285);

    ImageCombo1 =
        placeControl<QComboBox>(this, QStringLiteral("ImageCombo1"), 1125, 555, 4515, 330);
    ImageCombo1->setIconSize(QSize(16, 16));
    connect(ImageCombo1, &QComboBox::activated, this, &PrintDialog::ImageCombo1_Click);

    Label7 =
        placeLabel(this, QStringLiteral("Label7"), QStringLiteral("Тип:"), 240, 1035, 780, 255);
    Label6 =
        placeLabel(this, QStringLiteral("Label6"), QStringLiteral("Тип"), 1125, 1035, 3675, 270);
    Label4 =
        placeLabel(this, QStringLiteral("Label4"), QStringLiteral("Место:"), 255, 1455, 600, 255);
    Label5 =
        placeLabel(this, QStringLiteral("Label5"), QStringLiteral("Порт"), 1140, 1455, 2235, 270);

    Command3 = makeButton(this, "Command3", QStringLiteral("Настройки страницы"),
                          QStringLiteral(":/printing/pagesetup.svg"), 3720, 1380, 1935, 375);
    Command1 = makeButton(this, "Command1", QStringLiteral("Ok"),
                          QStringLiteral(":/printing/ok.svg"), 3030, 2070, 1350, 375);
    Command2 = makeButton(this, "Command2", QStringLiteral("Отмена"),
                          QStringLiteral(":/printing/cancel.svg"), 4470, 2070, 1350, 375);
    connect(Command3, &XPButton::Click, this, &PrintDialog::Command3_Click);
    connect(Command1, &XPButton::Click, this, &PrintDialog::Command1_Click);
    connect(Command2, &XPButton::Click, this, &QDialog::reject);
}

void PrintDialog::PrintInit() {
    using printing::Printer;
    ImageCombo1->clear();
    m_printers = printing::installedPrinters();
    const Printer& current = printing::currentPrinter();

    int selected = -1;
    auto addRow = [&](const QString& text, bool isCurrent) {
        const int row = ImageCombo1->count();
        if (isCurrent)
            selected = row;
        const int picture = isCurrent ? 2 : 1;
        ImageCombo1->addItem(ImageList1[picture - 1], text);
        ImageCombo1->setItemData(row, picture, PictureRole);
    };
    for (const printing::PrinterEntry& e : m_printers)
        addRow(e.deviceName, isSameSystemPrinter(current, e));
    addRow(printing::PdfDeviceName, current.target() == Printer::Target::PdfFile);

    ImageCombo1->setCurrentIndex(selected >= 0 ? selected : 0);
    // The labels name the current printer from the start; a row selected only because
    // nothing matched is not the current printer, so they keep their design texts then.
    if (selected >= 0)
        showPrinterType();
}

PrintDialog::PrinterType PrintDialog::GetPrinterType(const QString& PrinterName,
                                                     const QString& PrinterPort) {
    PrinterType result{PrinterName, PrinterPort};
    if (PrinterName.startsWith(QStringLiteral("\\\\"))) {
        const qsizetype p = PrinterName.lastIndexOf(QLatin1Char('\\')) + 1;
        if (p > 3) {
            result.place = core::trimBlanks(PrinterName.left(p));
            result.type = core::trimBlanks(PrinterName.mid(p));
        }
    }
    return result;
}

void PrintDialog::ImageCombo1_Click(int row) {
    using printing::Printer;
    if (row < 0)
        return;
    const Printer& current = printing::currentPrinter();
    if (row < m_printers.size()) {
        // Choosing the current printer again keeps its settings.
        if (!isSameSystemPrinter(current, m_printers[row]))
            printing::setCurrentPrinter(Printer::system(m_printers[row]));
    } else if (current.target() != Printer::Target::PdfFile) {
        printing::setCurrentPrinter(Printer::pdfFile());
    }
    showPrinterType();
}

void PrintDialog::showPrinterType() {
    const printing::Printer& current = printing::currentPrinter();
    if (current.target() == printing::Printer::Target::PdfFile) {
        Label6->setText(QStringLiteral("PDF"));
        Label5->setText(QFileInfo(current.pdfFileName()).fileName());
        return;
    }
    const PrinterType t = GetPrinterType(current.DeviceName(), current.Port());
    Label6->setText(t.type);
    Label5->setText(t.place);
}

void PrintDialog::Command1_Click() {
    if (m_printInfo)
        m_printInfo();
    accept();
}

void PrintDialog::Command3_Click() {
    printing::ShowPageSetup(printing::currentPrinter(), 3000, 1500, 2000, 2000, this);
}
