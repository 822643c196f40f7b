#pragma once

#include "rvcustomer_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.customer" of every message libRVCustomer writes:
 * qCWarning(rvCustomerLog) << ...; switched like any category (QT_LOGGING_RULES="rv.customer.debug=false").
 */
RVCUSTOMER_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvCustomerLog)
