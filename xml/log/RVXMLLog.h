#pragma once

#include "rvxml_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.xml" of every message libRVXML writes:
 * qCWarning(rvXmlLog) << ...; switched like any category (QT_LOGGING_RULES="rv.xml.debug=false").
 */
RVXML_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvXmlLog)
