#pragma once

#include "rvpricelistdialog_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.pricelistdialog" of every message libRVPriceListDialog writes:
 * qCWarning(rvPriceListDialogLog) << ...
 */
RVPRICELISTDIALOG_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvPriceListDialogLog)
