#pragma once

#include <QLoggingCategory>

// "marquetrix.reader": the picture reader and the program's side of it.
Q_DECLARE_LOGGING_CATEGORY(lcReader)
