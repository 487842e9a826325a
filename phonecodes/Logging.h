#pragma once

#include <QLoggingCategory>

// "marquetrix.phonecodes": warnings are shown, debug and info only when enabled
// (QT_LOGGING_RULES="marquetrix.phonecodes.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcPhonecodes)
