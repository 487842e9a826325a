#pragma once

#include <QString>

class QWidget;

// The e-mail links of the shell and the error report started from the main window.

// "mailto:address" for the support address of this build.
QString SupportMailTarget();

// "Ошибка в Orvel Marquetrix " and the version.
QString ErrorReportSubject();

// The support mail target with that subject: "mailto:address?subject=…".
QString ErrorReportTarget();

// Said when the desktop cannot open the mail target: the address and the subject.
QString NoMailProgramMessage();

// The confirmation question of the error report.
QString ErrorReportQuestion();

// Asks the question (Yes/No); on Yes opens the error-report target. When nothing opens it,
// gives the address and subject, with a button that copies the address.
void ErrorReport(QWidget* parent);
