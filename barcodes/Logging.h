#pragma once

#include <QLoggingCategory>

// "marquetrix.barcodes": warnings are shown, debug and info only when enabled
// (QT_LOGGING_RULES="marquetrix.barcodes.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcBarcodes)
