#pragma once

#include <QDialog>
#include <functional>

// The print dialog "Печать": printer choice, page setup, Ok prints through printInfo.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // printInfo is the main window's PrintInfo, called by "Ok" before the dialog closes.
    explicit PrintDialog(std::function<void()> printInfo, QWidget* parent = nullptr);

private:
    std::function<void()> m_printInfo;
};
