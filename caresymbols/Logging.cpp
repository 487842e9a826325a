#include "caresymbols/Logging.h"

Q_LOGGING_CATEGORY(lcCaresymbols, "marquetrix.caresymbols", QtWarningMsg)
