#include "printing/PrintDialog.h"

PrintDialog::PrintDialog(std::function<void()> printInfo, QWidget* parent)
    : QDialog(parent), m_printInfo(std::move(printInfo)) {
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("Печать"));
    setModal(true);
}
