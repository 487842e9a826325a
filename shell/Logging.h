#pragma once

#include <QLoggingCategory>

// "marquetrix.shell": failures the user is not told about. Warnings are shown, debug and info
// only when enabled (QT_LOGGING_RULES="marquetrix.shell.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcShell)
