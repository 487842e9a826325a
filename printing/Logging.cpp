#include "printing/Logging.h"

Q_LOGGING_CATEGORY(lcPrinting, "marquetrix.printing", QtWarningMsg)
