#include "pictures/Logging.h"

Q_LOGGING_CATEGORY(lcReader, "marquetrix.reader", QtWarningMsg)
