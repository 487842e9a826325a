#pragma once

#include <QLoggingCategory>

// "marquetrix.caresymbols": warnings are shown, debug and info only when enabled
// (QT_LOGGING_RULES="marquetrix.caresymbols.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcCaresymbols)
