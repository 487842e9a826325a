#include "printing/PrintDialog.h"

#include "controls/Colors.h"
#include "controls/DefaultButton.h"
#include "controls/Geometry.h"
#include "controls/OutlineShape.h"
#include "controls/SvgPicture.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"
#include "core/Text.h"
#include "printing/PageSetup.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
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
    fillPrinterList();
}

void PrintDialog::buildControls() {
    // Icons drawn from the artwork at whatever size and density they are shown.
    m_printerIcons = {QIcon(QStringLiteral(":/printing/printer.svg")),
                      QIcon(QStringLiteral(":/printing/printer_current.svg"))};

    // The frame first: it is drawn behind the controls it frames.
    m_frame = placeControl<OutlineShape>(this, QStringLiteral("Shape1"), 105, 105, 5715, 1815);
    m_frame->setBorderColor(syscolor::InactiveCaption);

    m_header =
        placeSvgImage(this, QStringLiteral("Image1"), headerBarArtwork(), 105, 105, 5700, 330);

    m_title = placeBoldLabel(this, QStringLiteral("Label2"), QStringLiteral("Печать"), 255, 165,
                             2385, 255);
    setTextColor(m_title, colors::Black);

    m_nameCaption =
        placeLabel(this, QStringLiteral("Label1"), QStringLiteral("Имя:"), 255, 600, 480, 285);

    m_printerCombo =
        placeControl<QComboBox>(this, QStringLiteral("ImageCombo1"), 1125, 555, 4515, 330);
    m_nameCaption->setBuddy(m_printerCombo);
    m_printerCombo->setIconSize(QSize(16, 16));
    connect(m_printerCombo, &QComboBox::activated, this, &PrintDialog::onPrinterChosen);

    m_typeCaption =
        placeLabel(this, QStringLiteral("Label7"), QStringLiteral("Тип:"), 240, 1035, 780, 255);
    m_type =
        placeLabel(this, QStringLiteral("Label6"), QStringLiteral("Тип"), 1125, 1035, 3675, 270);
    m_placeCaption =
        placeLabel(this, QStringLiteral("Label4"), QStringLiteral("Место:"), 255, 1455, 600, 255);
    m_place =
        placeLabel(this, QStringLiteral("Label5"), QStringLiteral("Порт"), 1140, 1455, 2235, 270);

    m_pageSetupButton =
        makeButton(this, "Command3", QStringLiteral("Настройки страницы"),
                   QStringLiteral(":/printing/pagesetup.svg"), 3720, 1380, 1935, 375);
    m_okButton = makeButton(this, "Command1", QStringLiteral("Ok"),
                            QStringLiteral(":/printing/ok.svg"), 3030, 2070, 1350, 375);
    m_cancelButton = makeButton(this, "Command2", QStringLiteral("Отмена"),
                                QStringLiteral(":/printing/cancel.svg"), 4470, 2070, 1350, 375);
    connect(m_pageSetupButton, &XPButton::clicked, this, &PrintDialog::showPageSetup);
    connect(m_okButton, &XPButton::clicked, this, &PrintDialog::onOk);
    connect(m_cancelButton, &XPButton::clicked, this, &QDialog::reject);
}

void PrintDialog::keyPressEvent(QKeyEvent* event) {
    if (!pressDefaultOnEnter(event, m_okButton))
        QDialog::keyPressEvent(event);
}

void PrintDialog::fillPrinterList() {
    using printing::Printer;
    m_printerCombo->clear();
    m_printers = printing::installedPrinters();
    const Printer& current = printing::currentPrinter();

    int selected = -1;
    auto addRow = [&](const QString& text, bool isCurrent) {
        const int row = m_printerCombo->count();
        if (isCurrent)
            selected = row;
        const int picture = isCurrent ? 2 : 1;
        m_printerCombo->addItem(m_printerIcons[picture - 1], text);
        m_printerCombo->setItemData(row, picture, PictureRole);
    };
    for (const printing::PrinterEntry& e : m_printers)
        addRow(e.deviceName, isSameSystemPrinter(current, e));
    addRow(printing::PdfDeviceName, current.target() == Printer::Target::PdfFile);

    m_printerCombo->setCurrentIndex(selected >= 0 ? selected : 0);
    // The labels name the current printer from the start; a row selected only because
    // nothing matched is not the current printer, so they keep their design texts then.
    if (selected >= 0)
        showPrinterType();
}

PrintDialog::PrinterType PrintDialog::printerType(const QString& name, const QString& port) {
    PrinterType result{name, port};
    if (name.startsWith(QStringLiteral("\\\\"))) {
        const qsizetype p = name.lastIndexOf(QLatin1Char('\\')) + 1;
        if (p > 3) {
            result.place = core::trimBlanks(name.left(p));
            result.type = core::trimBlanks(name.mid(p));
        }
    }
    return result;
}

void PrintDialog::onPrinterChosen(int row) {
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
        m_type->setText(QStringLiteral("PDF"));
        m_place->setText(QFileInfo(current.pdfFileName()).fileName());
        return;
    }
    const PrinterType t = printerType(current.DeviceName(), current.Port());
    m_type->setText(t.type);
    m_place->setText(t.place);
}

void PrintDialog::onOk() {
    if (m_printInfo)
        m_printInfo();
    accept();
}

void PrintDialog::showPageSetup() {
    printing::ShowPageSetup(printing::currentPrinter(), 3000, 1500, 2000, 2000, this);
}
