/*
 * Defines the logging category object that the header declares.
 */
#include "customer/log/RVCustomerLog.h"

Q_LOGGING_CATEGORY(rvCustomerLog, "rv.customer")
