#include "shell/Logging.h"

Q_LOGGING_CATEGORY(lcShell, "marquetrix.shell", QtWarningMsg)
