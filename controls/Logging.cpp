#include "controls/Logging.h"

Q_LOGGING_CATEGORY(lcControls, "marquetrix.controls", QtWarningMsg)
