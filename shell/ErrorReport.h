#pragma once

#include <QString>

class QWidget;

// The e-mail links of the shell and the error report started from the main window.

// "mailto:Orvel_Programming<address>" for the support address of this build.
QString SupportMailTarget();

// The support mail target with a subject naming the program and its version.
QString ErrorReportTarget();

// The confirmation question of the error report.
QString ErrorReportQuestion();

// Asks the question (Yes/No); on Yes opens the error-report target. A failure to open says
// nothing.
void ErrorReport(QWidget* parent);
