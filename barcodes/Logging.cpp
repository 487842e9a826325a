#include "barcodes/Logging.h"

Q_LOGGING_CATEGORY(lcBarcodes, "marquetrix.barcodes", QtWarningMsg)
