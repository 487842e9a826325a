#pragma once

#include "printing/Printers.h"

#include <QDialog>
#include <QIcon>
#include <array>
#include <functional>

class OutlineShape;
class QComboBox;
class QLabel;
class XPButton;

// The print dialog "Печать": printer choice, page setup, Ok prints through printInfo.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // printInfo is the main window's PrintInfo, called by "Ok" before the dialog closes.
    explicit PrintDialog(std::function<void()> printInfo, QWidget* parent = nullptr);

    // The row's picture number in ImageCombo1's item data: 1 printer, 2 current printer.
    static constexpr int PictureRole = Qt::UserRole + 1;

    // Fills the printer list (installed printers, then the PDF file) and selects the
    // current printer's row.
    void PrintInit();

    struct PrinterType {
        QString type;
        QString place;
    };
    // A local printer's type is its name and its place the port; a network name
    // "\\server\share" gives the share as type and "\\server\" as place.
    static PrinterType GetPrinterType(const QString& PrinterName, const QString& PrinterPort);

private:
    void buildControls();
    void ImageCombo1_Click(int row);
    void showPrinterType();
    void Command1_Click();
    void Command3_Click();

    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    OutlineShape* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ImageCombo1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    XPButton* Command3 = nullptr;
    XPButton* Command1 = nullptr;
    XPButton* Command2 = nullptr;
    // Pictures of the printer list: [0] picture 1, a printer; [1] picture 2, the current one.
    std::array<QIcon, 2> ImageList1;

    std::function<void()> m_printInfo;
    QList<printing::PrinterEntry> m_printers; // the rows before the PDF row
};
