/*
 * Defines the logging category once for the library, matching the header's declaration.
 */
#include "pricelistdialog/log/RVPriceListDialogLog.h"

Q_LOGGING_CATEGORY(rvPriceListDialogLog, "rv.pricelistdialog")
