#include "reader/Logging.h"

Q_LOGGING_CATEGORY(lcReader, "marquetrix.reader", QtWarningMsg)
