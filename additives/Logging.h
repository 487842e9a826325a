#pragma once

#include <QLoggingCategory>

// "marquetrix.additives": warnings are shown, debug and info only when enabled
// (QT_LOGGING_RULES="marquetrix.additives.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcAdditives)
