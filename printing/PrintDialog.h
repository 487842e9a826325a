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

    // The row's picture number in the printer list's item data: 1 printer, 2 current printer.
    static constexpr int PictureRole = Qt::UserRole + 1;

    // Fills the printer list (installed printers, then the PDF file) and selects the
    // current printer's row.
    void fillPrinterList();

    struct PrinterType {
        QString type;
        QString place;
    };
    // A local printer's type is its name and its place the port; a network name
    // "\\server\share" gives the share as type and "\\server\" as place.
    static PrinterType printerType(const QString& name, const QString& port);

protected:
    // Enter presses "Ok"; Escape cancels, as in every dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void onPrinterChosen(int row);
    void showPrinterType();
    void onOk();
    void showPageSetup();

    QLabel* m_header = nullptr;
    QLabel* m_title = nullptr;
    OutlineShape* m_frame = nullptr;
    QLabel* m_nameCaption = nullptr;
    QComboBox* m_printerCombo = nullptr;
    QLabel* m_typeCaption = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_placeCaption = nullptr;
    QLabel* m_place = nullptr;
    XPButton* m_pageSetupButton = nullptr;
    XPButton* m_okButton = nullptr;
    XPButton* m_cancelButton = nullptr;
    // Pictures of the printer list: [0] picture 1, a printer; [1] picture 2, the current one.
    std::array<QIcon, 2> m_printerIcons;

    std::function<void()> m_printInfo;
    QList<printing::PrinterEntry> m_printers; // the rows before the PDF row
};
