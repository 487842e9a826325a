#pragma once

#include <QLoggingCategory>

// Failures of this area that the user is not told about. Silent unless enabled, e.g.
// QT_LOGGING_RULES="marquetrix.*=true".
Q_DECLARE_LOGGING_CATEGORY(lcShell)
