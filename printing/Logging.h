#pragma once

#include <QLoggingCategory>

// "marquetrix.printing": failures the user is not told about. Warnings are shown, debug and info
// only when enabled (QT_LOGGING_RULES="marquetrix.printing.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)
