#include "additives/Logging.h"

Q_LOGGING_CATEGORY(lcAdditives, "marquetrix.additives", QtWarningMsg)
