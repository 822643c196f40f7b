/*
 * Defines the single category object that the header declares for the library.
 */
#include "xml/log/RVXMLLog.h"

Q_LOGGING_CATEGORY(rvXmlLog, "rv.xml")
