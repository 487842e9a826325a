#include "phonecodes/Logging.h"

Q_LOGGING_CATEGORY(lcPhonecodes, "marquetrix.phonecodes", QtWarningMsg)
